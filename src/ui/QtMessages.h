#pragma once

#include <QPointer>
#include <QWidget>

#include "store/Messages.h"

namespace halvard::ui {

// The system beep and a modal message box over the main window.
class QtMessages final : public store::Messages {
 public:
  void Attach(QWidget* window) { window_ = window; }
  void Beep() override;
  void Show(const std::string& text) override;

 private:
  QPointer<QWidget> window_;
};

// A message for an error no handler of the program expected: the program carries on.
void ShowUnexpectedError(QWidget* parent, const QString& what);

}  // namespace halvard::ui
