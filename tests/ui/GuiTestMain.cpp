// GoogleTest with a Qt application around the tests (none is made to list them).
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says it cannot do what only a desktop's window manager does (raise a
// window, pass on its size limits); the tests do not need it.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  standardHandler = qInstallMessageHandler(QuietPlatform);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
