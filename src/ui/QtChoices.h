#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "store/Choices.h"

namespace halvard::ui {

// The modal choices asked with the two dialogs, window-modal on the main window. Before a dialog
// opens, `beforeShow` lets the window show the state reached so far (the log up to the choice).
class QtChoices final : public store::Choices {
 public:
  using Describe = std::function<std::string(const std::string&)>;

  void Attach(QWidget* window, Describe skillDescription, Describe weaponDescription,
              std::function<void()> beforeShow);

  std::string ChooseSkill(const std::string& caption,
                          const std::vector<std::string>& items) override;
  WeaponAnswer ChooseWeapon(const std::vector<std::string>& weapons,
                            const std::function<bool(const std::string&)>& raiseEnabled) override;

 private:
  QPointer<QWidget> window_;
  Describe skillDescription_;
  Describe weaponDescription_;
  std::function<void()> beforeShow_;
};

}  // namespace halvard::ui
