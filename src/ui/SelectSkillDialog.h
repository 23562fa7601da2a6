#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace halvard::ui {

// The skill choice: a caption, a menu of skills (the first selected) with the description of the
// selected one, and "Select". It has no cancel: it closes only through "Select".
class SelectSkillDialog final : public QDialog {
  Q_OBJECT

 public:
  using Describe = std::function<std::string(const std::string&)>;

  SelectSkillDialog(const std::string& caption, const std::vector<std::string>& items,
                    Describe describe, QWidget* parent = nullptr);

  // The menu item selected; empty text when the menu is empty.
  std::string Chosen() const;

  QComboBox* menu() const { return menu_; }
  QTextEdit* description() const { return description_; }
  QPushButton* selectButton() const { return select_; }

 public slots:
  // Escape and the window's close box do nothing: a skill must be chosen.
  void reject() override {}

 private:
  Describe describe_;
  QLabel* caption_;
  QComboBox* menu_;
  QTextEdit* description_;
  QPushButton* select_;
};

}  // namespace halvard::ui
