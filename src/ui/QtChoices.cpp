/*
 * Asks the store's modal choices through the skill and weapon dialogs. Attach must run first: it
 * keeps the main window, the two description callbacks and a hook that runs before each dialog
 * opens. Each choice then builds a fresh dialog, runs it until it closes and reads its answer from
 * it.
 */
#include "QtChoices.h"

#include "SelectSkillDialog.h"
#include "SelectWeaponDialog.h"

namespace halvard::ui {

void QtChoices::Attach(QWidget* window, Describe skillDescription, Describe weaponDescription,
                       std::function<void()> beforeShow) {
  window_ = window;
  skillDescription_ = std::move(skillDescription);
  weaponDescription_ = std::move(weaponDescription);
  beforeShow_ = std::move(beforeShow);
}

std::string QtChoices::ChooseSkill(const std::string& caption,
                                   const std::vector<std::string>& items) {
  if (beforeShow_) beforeShow_();
  SelectSkillDialog dialog(caption, items, skillDescription_, window_);
  // With no main window, or once it has been destroyed and the guarded pointer has become null,
  // the dialog blocks the whole application instead of one window.
  dialog.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
  dialog.exec();
  return dialog.Chosen();
}

store::Choices::WeaponAnswer QtChoices::ChooseWeapon(
    const std::vector<std::string>& weapons,
    const std::function<bool(const std::string&)>& raiseEnabled) {
  if (beforeShow_) beforeShow_();
  SelectWeaponDialog dialog(weapons, raiseEnabled, weaponDescription_, window_);
  dialog.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
  dialog.exec();
  return {dialog.Weapon(), dialog.Option()};
}

}  // namespace halvard::ui
