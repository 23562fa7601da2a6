#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvard::store {

// The modal choices a step waits for in its middle: the skill choice and the weapon choice.
// The window asks the user with its dialogs; tests and scripts answer from queues.
class Choices {
 public:
  virtual ~Choices() = default;

  // The skill choice: the caption and the menu items, the first one selected. Returns the item
  // chosen with "Select"; empty text when there are no items.
  virtual std::string ChooseSkill(const std::string& caption,
                                  const std::vector<std::string>& items) = 0;

  // The weapon choice's answer: the weapon chosen and the option (0 the weapon itself, 1 the
  // raise of its skill).
  struct WeaponAnswer {
    std::string weapon;
    int option = 0;
  };
  // The weapon choice: the menu items, the first one selected; raiseEnabled(weapon) says
  // whether option 1 is enabled while that weapon is selected.
  virtual WeaponAnswer ChooseWeapon(
      const std::vector<std::string>& weapons,
      const std::function<bool(const std::string&)>& raiseEnabled) = 0;
};

// Thrown by ScriptedChoices when a choice cannot be answered: nothing queued and no seed, or a
// queued answer the dialog does not offer.
class ChoiceRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Choices for tests and scripts: queued answers first, then (once seeded) a random enabled
// choice.
class ScriptedChoices final : public Choices {
 public:
  void QueueSkill(std::string item) { skills_.push_back(std::move(item)); }
  void QueueWeapon(std::string weapon, int option) {
    weapons_.push_back({std::move(weapon), option});
  }
  void Seed(std::uint32_t seed) { generator_.emplace(seed); }
  std::size_t Queued() const { return skills_.size() + weapons_.size(); }

  std::string ChooseSkill(const std::string& caption,
                          const std::vector<std::string>& items) override;
  WeaponAnswer ChooseWeapon(const std::vector<std::string>& weapons,
                            const std::function<bool(const std::string&)>& raiseEnabled) override;

 private:
  std::size_t Pick(std::size_t count);

  std::deque<std::string> skills_;
  std::deque<WeaponAnswer> weapons_;
  std::optional<std::mt19937> generator_;
};

// Choices for a record that never asks: any choice is a programming error (std::logic_error).
class NoChoices final : public Choices {
 public:
  std::string ChooseSkill(const std::string& caption,
                          const std::vector<std::string>& items) override;
  WeaponAnswer ChooseWeapon(const std::vector<std::string>& weapons,
                            const std::function<bool(const std::string&)>& raiseEnabled) override;
};

}  // namespace halvard::store
