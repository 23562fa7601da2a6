#pragma once

#include <QDialog>

class QLabel;

namespace halvard::ui {

// The About box: the emblem, the program's name, its version ("Version 2.3") and the notices.
class AboutBox final : public QDialog {
  Q_OBJECT

 public:
  AboutBox(int majorVersion, int minorVersion, QWidget* parent = nullptr);

  QString VersionText() const;

 private:
  QLabel* version_;
};

}  // namespace halvard::ui
