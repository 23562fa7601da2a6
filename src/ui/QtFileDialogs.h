#pragma once

#include <QPointer>
#include <QWidget>

#include "charfile/FileDialogs.h"
#include "store/Today.h"

namespace halvard::ui {

// The open and save dialogs of the desktop, window-modal on the main window, offering the
// character file type.
class QtFileDialogs final : public charfile::FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* window) : window_(window) {}
  std::optional<std::string> AskSavePath(const charfile::SaveRequest& request) override;
  std::optional<std::string> AskOpenPath(const charfile::OpenRequest& request) override;

 private:
  QPointer<QWidget> window_;
};

// Today as the user's locale writes it short.
class LocaleToday final : public store::Today {
 public:
  std::string ShortDate() const override;
};

}  // namespace halvard::ui
