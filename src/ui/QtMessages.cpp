/*
 * Shows messages to the user in Qt message boxes. Warnings appear over the attached main window.
 * Unexpected errors get a critical box that beeps first and puts the error's text under a fixed
 * main message.
 */
#include "QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "Widgets.h"

namespace halvard::ui {

void QtMessages::Beep() {
  QApplication::beep();
}

void QtMessages::Show(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Halvard"), ToQString(text), QMessageBox::Ok,
                  window_);
  box.setObjectName(QStringLiteral("MessageBox"));
  // Without an attached window, the box blocks the whole application.
  box.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
}

void ShowUnexpectedError(QWidget* parent, const QString& what) {
  QApplication::beep();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Halvard"),
                  QStringLiteral("Something went wrong, and the last action did not finish."),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // The fixed message stays the main text, and the caller's description appears below it as
  // detail.
  box.setInformativeText(what);
  box.exec();
}

}  // namespace halvard::ui
