#pragma once

#include "ChoicePolicy.h"
#include "Names.h"
#include "Policy.h"

namespace halvard::batch {

// A game master's player: follows the batch's policy (service, terms, officer schools, sex,
// home tech level) and otherwise chooses as a sensible player would, at random among what a
// page offers, taking every bonus a check box offers. With names, each roll gets a given name
// for its sex and a surname.
class TablePolicy final : public ChoicePolicy {
 public:
  // `names` may be null (the default names are kept); it must outlive the policy.
  TablePolicy(const Policy& policy, const Names* names) : policy_(policy), names_(names) {}

  void BeforeRoll(sequence::Controller& controller, std::mt19937& clicks) override;
  bool Choose(sequence::Controller& controller, std::mt19937& clicks) override;
  bool RollAgainWhenRefused() const override { return false; }

  // The terms this character serves before he musters out, drawn at the Roll when the policy
  // leaves it open.
  int TargetTerms() const { return targetTerms_; }

 private:
  void ChooseService(sequence::Controller& controller, std::mt19937& clicks, bool& refused);
  void ChooseSchool(sequence::Controller& controller, std::mt19937& clicks, std::string_view group,
                    std::string_view rotcBox);
  void ChooseReenlistment(sequence::Controller& controller);
  // Any enabled option of the group at random.
  void ChooseAny(sequence::Controller& controller, std::mt19937& clicks, std::string_view group);
  // Sets the box to the state when it is enabled. Every box a page offers is set each time, so
  // that no state is carried over from the worker's previous character.
  static void Set(sequence::Controller& controller, std::string_view box, bool on);

  Policy policy_;
  const Names* names_;
  int targetTerms_ = 1;
};

}  // namespace halvard::batch
