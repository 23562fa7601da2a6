#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace halvard::ui {

// The weapon choice: a menu of weapons (the first selected) with the description of the selected
// one, and two options: take the weapon, or raise the skill of a weapon already held. "Select"
// waits for an option; it is the only way out.
class SelectWeaponDialog final : public QDialog {
  Q_OBJECT

 public:
  using Describe = std::function<std::string(const std::string&)>;
  using RaiseEnabled = std::function<bool(const std::string&)>;

  SelectWeaponDialog(const std::vector<std::string>& weapons, RaiseEnabled raiseEnabled,
                     Describe describe, QWidget* parent = nullptr);

  std::string Weapon() const;
  // 0 the weapon itself, 1 the raise of its skill.
  int Option() const;

  QComboBox* menu() const { return menu_; }
  QRadioButton* option(int index) const { return options_[index]; }
  QTextEdit* description() const { return description_; }
  QPushButton* selectButton() const { return select_; }

 public slots:
  void reject() override {}

 private:
  void WeaponChanged();
  void UpdateSelectButton();

  RaiseEnabled raiseEnabled_;
  Describe describe_;
  QComboBox* menu_;
  QRadioButton* options_[2];
  QButtonGroup* group_;
  QTextEdit* description_;
  QPushButton* select_;
};

}  // namespace halvard::ui
