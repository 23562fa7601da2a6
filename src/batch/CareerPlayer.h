#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>

#include "ChoicePolicy.h"
#include "sequence/Controller.h"

namespace halvard::batch {

// How a career ended.
enum class Outcome {
  Served,   // mustered out: the Final page without a death
  Died,     // the Final page after "Character suffered death"
  Refused,  // refused by the service(s) the policy allows
  Stalled,  // a page offered nothing to do, or the caller's check ended the career
};

// Plays whole careers through the window's controller, from the Roll to the Final page, with a
// choice policy in place of the user: the policy chooses on each page, then the page's Continue
// is pressed. Dice and the skill and weapon choices come from the record's own seams.
class CareerPlayer {
 public:
  CareerPlayer(sequence::Controller& controller, ChoicePolicy& policy)
      : controller_(controller), policy_(policy) {}

  // Plays one career to its end. Throws what a step throws.
  Outcome Play(std::mt19937& clicks);

  // Called after each Roll (the first and every roll again).
  std::function<void()> onRoll;
  // Called after every action; returning false ends the career as Stalled (a failed check).
  std::function<bool()> afterAction;
  // Told how long each Continue took, its own pages included: the wall-clock time and the
  // processor time of this thread.
  std::function<void(const std::string& button, std::chrono::nanoseconds wall,
                     std::chrono::nanoseconds cpu)>
      onContinue;

  // Why the last career stalled, when it did.
  const std::string& StallReason() const { return stallReason_; }

  // The most actions a career may take before it counts as one that does not end.
  static constexpr int kMaxActions = 2000;

 private:
  void Roll(std::mt19937& clicks);
  // The policy's choice and the page's Continue; false when the page offers none.
  bool Act(std::mt19937& clicks, bool& refused);

  sequence::Controller& controller_;
  ChoicePolicy& policy_;
  std::string stallReason_;
};

// True when the record's creation log tells of the character's death.
bool Died(const state::Record& record);

}  // namespace halvard::batch
