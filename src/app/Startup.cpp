#include "Startup.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "Application.h"
#include "MenuCommands.h"
#include "store/Dice.h"
#include "store/Resources.h"
#include "ui/MainWindow.h"
#include "ui/Workspace.h"

namespace halvard::app {

namespace {

// Runs the action once, after the watched widget's first paint.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(std::function<void()> action) : action_(std::move(action)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && action_) {
      QTimer::singleShot(0, this, std::exchange(action_, {}));
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

int RunApplication(int argc, char** argv, const std::function<void()>& onShown) {
  Application application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Halvard"));
  // The desktop's settings (the user's own dice) are kept under this name.
  QApplication::setOrganizationName(QStringLiteral("Halvard"));
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2").arg(HALVARD_VERSION_MAJOR).arg(HALVARD_VERSION_MINOR));

  const auto locations =
      store::PrepareDatabases(store::GetResourceFolder(), store::UserDataFolder());
  if (!locations.ok()) {
    QMessageBox::critical(nullptr, QStringLiteral("Halvard"),
                          QStringLiteral("Halvard cannot keep a character: %1")
                              .arg(QString::fromStdString(locations.error())));
    return 1;
  }

  store::RandomDice dice;
  ui::Workspace workspace(locations.value(), dice);
  MenuCommands menus(workspace, HALVARD_VERSION_MAJOR, HALVARD_VERSION_MINOR);
  ui::MainWindow& window = workspace.window();
  // Quitting closes the main window, which resets the store; then the program ends.
  QObject::connect(&window, &ui::MainWindow::Closed, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);

  FirstPaint firstPaint(onShown);
  if (onShown) window.installEventFilter(&firstPaint);
  window.show();

  // Documents named at start, and those the desktop sends, are opened once the window exists.
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) application.RequestDocument(arguments[i]);
  QTimer::singleShot(0, &menus, [&] {
    application.SetDocumentHandler([&menus](const QString& path) { menus.OpenDocument(path); });
  });
  return QApplication::exec();
}

}  // namespace halvard::app
