#pragma once

#include <random>

#include "sequence/Controller.h"

namespace halvard::batch {

// The user's part in a career, played by a program: what is chosen before each Roll and on
// each page. Clicks go through the controller exactly as the window's would; every random
// choice comes from `clicks`, so a seed gives the same career.
class ChoicePolicy {
 public:
  virtual ~ChoicePolicy() = default;

  // Before a Roll: the header's choices (home tech level, sex, name).
  virtual void BeforeRoll(sequence::Controller& controller, std::mt19937& clicks) = 0;

  // Chooses on the current page (its options and check boxes), leaving its Continue to the
  // caller. False when the character will not go on: the service the policy wants refused him.
  virtual bool Choose(sequence::Controller& controller, std::mt19937& clicks) = 0;

  // True when a character refused by both services rolls again within the same career, as a
  // user must; false when the refusal ends the career.
  virtual bool RollAgainWhenRefused() const = 0;
};

// A random index among the enabled options of the group, or -1 when none is enabled.
int RandomEnabled(const state::PagePanel& panel, std::string_view group, std::mt19937& clicks);

// True with the given chance in percent.
bool Chance(std::mt19937& clicks, int percent);

// A user who clicks at random: any enabled option of the page, each enabled check box now and
// then, and now and then the sex option; any home tech level and sex before the Roll.
class RandomUser final : public ChoicePolicy {
 public:
  void BeforeRoll(sequence::Controller& controller, std::mt19937& clicks) override;
  bool Choose(sequence::Controller& controller, std::mt19937& clicks) override;
  bool RollAgainWhenRefused() const override { return true; }
};

}  // namespace halvard::batch
