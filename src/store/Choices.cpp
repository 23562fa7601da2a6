/*
 * A scripted choice first takes the front answer of its queue and checks it against what the
 * dialog offers, throwing ChoiceRefused on a mismatch. With the queue empty it picks at random
 * once Seed has been called, and refuses otherwise. NoChoices throws std::logic_error on any
 * choice.
 */
#include "Choices.h"

#include <algorithm>

namespace halvard::store {

std::size_t ScriptedChoices::Pick(std::size_t count) {
  // Both bounds are inclusive, so count 3 yields 0, 1 or 2. Count must be at least 1: both callers
  // return early on an empty list, so count - 1 never wraps.
  std::uniform_int_distribution<std::size_t> pick(0, count - 1);
  return pick(*generator_);
}

std::string ScriptedChoices::ChooseSkill(const std::string& caption,
                                         const std::vector<std::string>& items) {
  // No items means an empty answer before the queue is touched, so no queued skill is used up.
  if (items.empty()) return {};
  if (!skills_.empty()) {
    std::string answer = std::move(skills_.front());
    skills_.pop_front();
    if (std::find(items.begin(), items.end(), answer) == items.end()) {
      throw ChoiceRefused("the skill choice \"" + caption + "\" offers no \"" + answer + "\"");
    }
    return answer;
  }
  if (!generator_) throw ChoiceRefused("a skill choice opened with no answer queued");
  return items[Pick(items.size())];
}

Choices::WeaponAnswer ScriptedChoices::ChooseWeapon(
    const std::vector<std::string>& weapons,
    const std::function<bool(const std::string&)>& raiseEnabled) {
  if (weapons.empty()) return {};
  if (!weapons_.empty()) {
    WeaponAnswer answer = std::move(weapons_.front());
    weapons_.pop_front();
    if (std::find(weapons.begin(), weapons.end(), answer.weapon) == weapons.end()) {
      throw ChoiceRefused("the weapon choice offers no \"" + answer.weapon + "\"");
    }
    // Option 0 is always accepted. Option 1 is accepted only while raiseEnabled holds for that
    // weapon, and any other value is refused.
    if (answer.option != 0 && (answer.option != 1 || !raiseEnabled(answer.weapon))) {
      throw ChoiceRefused("the weapon choice's option " + std::to_string(answer.option) +
                          " is not enabled for \"" + answer.weapon + "\"");
    }
    return answer;
  }
  if (!generator_) throw ChoiceRefused("a weapon choice opened with no answer queued");
  WeaponAnswer answer{weapons[Pick(weapons.size())], 0};
  // Pick(2) gives 0 or 1, but only when the raise is enabled; otherwise the option stays 0.
  if (raiseEnabled(answer.weapon)) answer.option = static_cast<int>(Pick(2));
  return answer;
}

std::string NoChoices::ChooseSkill(const std::string&, const std::vector<std::string>&) {
  throw std::logic_error("this record offers no skill choice");
}

Choices::WeaponAnswer NoChoices::ChooseWeapon(const std::vector<std::string>&,
                                              const std::function<bool(const std::string&)>&) {
  throw std::logic_error("this record offers no weapon choice");
}

}  // namespace halvard::store
