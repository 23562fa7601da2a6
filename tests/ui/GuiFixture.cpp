/*
 * Runs each GUI test against its own copies of the built databases and scripted dice, with a 5 ms
 * timer that answers whatever modal dialog holds the keyboard. Tests choose the answers by setting
 * the public callbacks and `answerFile` before they act, and read back the counters and the
 * `messages` and `dialogs` lists afterwards. The static helpers send keys to whichever widget has
 * the focus.
 */
#include "GuiFixture.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <filesystem>

namespace halvard::test {

namespace fs = std::filesystem;

// The databases are copied into the test's folder before the workspace is built, because
// `locations` points at those copies.
GuiTest::GuiTest() {
  for (const char* name : {"chardata.rsd", "staticdata.rsd"}) {
    fs::copy_file(BuiltResources() / name, folder.path() / name);
  }
  store::DatabaseLocations locations;
  locations.chardbFile = (folder.path() / "chardata.rsd").string();
  locations.staticdbFile = (folder.path() / "staticdata.rsd").string();
  // The program rolls, whatever an earlier test left in the settings.
  QSettings().remove(QLatin1String(app::MenuCommands::kOwnDiceKey));
  workspace = std::make_unique<ui::Workspace>(locations, dice);
  // The menus are built on `*workspace`, so they are made after it and released before it in the
  // destructor.
  menus = std::make_unique<app::MenuCommands>(*workspace, 0, 1);

  // These default answers take the first skill and option 0, and each roll types the next entry of
  // `typedFaces`. A test replaces them before triggering a dialog.
  answerSkill = [](ui::SelectSkillDialog&) { Key(Qt::Key_Return); };
  answerWeapon = [](ui::SelectWeaponDialog& dialog) {
    EXPECT_TRUE(TabTo(dialog.option(0)));
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
  };
  answerRoll = [this](ui::RollDialog& dialog) {
    // A roll dialog with no faces queued fails the test instead of hanging with an empty field.
    ASSERT_FALSE(typedFaces.empty()) << "a roll asked with no faces to type";
    QTest::keyClicks(dialog.facesField(), QString::fromStdString(typedFaces.front()));
    typedFaces.pop_front();
    QTest::keyClick(dialog.facesField(), Qt::Key_Return);
  };
  // Every keep question is counted and answered with whatever `keepAnswer` holds at that moment.
  window().SetKeepQuestion([this] {
    ++keepQuestions;
    return keepAnswer;
  });
  QObject::connect(&watcher_, &QTimer::timeout, [this] { AnswerDialogs(); });
  watcher_.start(5);

  window().show();
  window().activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
}

GuiTest::~GuiTest() {
  // The timer is stopped first so that no answer runs while the workspace is being torn down.
  watcher_.stop();
  menus.reset();
  workspace.reset();
}

void GuiTest::AnswerDialogs() {
  // The answer callbacks press keys and may wait on the event loop. The timer can fire again
  // meanwhile, and this flag keeps that call from answering the same dialog a second time.
  if (answering_) return;
  QWidget* modal = QApplication::activeModalWidget();
  // A dialog is answered once it has the keyboard, as a user would see it.
  if (modal == nullptr || !modal->isVisible() || QApplication::activeWindow() != modal) return;
  answering_ = true;
  // Specific dialog classes are tried before the plain `QDialog` branch, since that branch would
  // match any of them.
  if (auto* skill = qobject_cast<ui::SelectSkillDialog*>(modal)) {
    ++skillDialogs;
    answerSkill(*skill);
  } else if (auto* weapon = qobject_cast<ui::SelectWeaponDialog*>(modal)) {
    ++weaponDialogs;
    answerWeapon(*weapon);
  } else if (auto* roll = qobject_cast<ui::RollDialog*>(modal)) {
    rollsAsked.push_back(
        roll->findChild<QLabel*>(QStringLiteral("RollPurposeText"))->text().toStdString());
    answerRoll(*roll);
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    messages.push_back(box->text().toStdString());
    box->accept();
  } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    dialogs.push_back("QFileDialog");
    if (beforeFileAnswer) beforeFileAnswer(*files);
    // An empty `answerFile` means Cancel, so nothing is written.
    if (answerFile.empty()) {
      files->reject();
    } else {
      // The path typed into the file name field, then the dialog's accept.
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_NE(name, nullptr);
      if (name != nullptr) name->setText(QString::fromStdString(answerFile));
      static_cast<QDialog*>(files)->accept();
    }
  } else if (auto* other = qobject_cast<QDialog*>(modal)) {
    // Any other dialog (page setup, print) is cancelled unless the test answers it.
    dialogs.push_back(other->metaObject()->className());
    if (answerOther) {
      answerOther(*other);
    } else {
      other->reject();
    }
  }
  answering_ = false;
}

QAction* GuiTest::MenuItem(const std::string& name) {
  QAction* item = menus->Item(QString::fromStdString(name));
  EXPECT_NE(item, nullptr) << name;
  return item;
}

void GuiTest::Click(const std::string& name) {
  QWidget* widget = Widget(name);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
}

QWidget* GuiTest::Focused() {
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr) return focus;
  // With no focus widget, key presses go to the modal dialog if there is one, otherwise to the
  // active window.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

void GuiTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = Focused();
  if (target != nullptr) QTest::keyClick(target, key, modifiers);
}

bool GuiTest::TabTo(QWidget* target) {
  // This tries at most 200 Tab presses, so a control that is out of the tab order fails the test
  // instead of looping forever.
  for (int i = 0; i < 200; ++i) {
    if (QApplication::focusWidget() == target) return true;
    Key(Qt::Key_Tab);
  }
  return QApplication::focusWidget() == target;
}

void GuiTest::Roll(const std::vector<int>& faces) {
  // The queued faces are used by the roll that the UPP button starts.
  dice.Queue(faces);
  Click("UPPButton");
}

std::string ScreenshotFolder() {
  // The `HALVARD_SCREENSHOTS` environment variable chooses the folder; when it is unset or empty,
  // a folder under the system temp directory is used.
  const QByteArray configured = qgetenv("HALVARD_SCREENSHOTS");
  const fs::path folder = configured.isEmpty() ? fs::temp_directory_path() / "halvard-screenshots"
                                               : fs::path(configured.toStdString());
  fs::create_directories(folder);
  return folder.string();
}

}  // namespace halvard::test
