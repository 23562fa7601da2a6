// The main of the Qt tests: one QApplication for the whole run, made only when tests run, so
// listing the tests needs no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says it cannot do what only a desktop's window manager does (raise a
// window, pass on its size limits); the tests do not need it.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  standardHandler(type, context, message);
}

class QtApplication final : public ::testing::Environment {
 public:
  QtApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override {
    standardHandler = qInstallMessageHandler(QuietPlatform);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    // Settings go to a test folder, never the user's, and one of this process's own: tests run
    // in parallel, and one that turns on the user's own dice must not reach another's window.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("HalvardTest"));
    settings_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
  }
  void TearDown() override {
    app_.reset();
    settings_.reset();
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QTemporaryDir> settings_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtApplication(argc, argv));
  return RUN_ALL_TESTS();
}
