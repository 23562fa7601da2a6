#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "batch/CareerPlayer.h"
#include "batch/ChoicePolicy.h"
#include "sequence/Controller.h"
#include "state/Record.h"
#include "store/Choices.h"
#include "store/Dice.h"
#include "store/Messages.h"

namespace halvard::scenario {

// Messages counted, so that a career that showed one fails.
class CountedMessages final : public store::Messages {
 public:
  void Beep() override { ++beeps; }
  void Show(const std::string& text) override { shown.push_back(text); }

  int beeps = 0;
  std::vector<std::string> shown;
};

// What a run of careers came to.
struct AutopilotSummary {
  int careers = 0;
  int deaths = 0;
  long long terms = 0;  // summed over the careers
  int failures = 0;     // careers with at least one broken invariant

  // "careers=N deaths=D mean_terms=T failures=F"
  std::string Line() const;
};

// Plays whole careers on one record through the batch's career player, as a user clicking at
// random would (batch::RandomUser): from the Roll to the Final page, choosing among the enabled
// options of each page, ticking enabled check boxes at random, answering the skill and weapon
// choices at random among what they offer, rolling again when both services refuse. After every
// action it checks the rules' invariants (ranges of the
// characteristics, age, term and year, ranks within the rules' table, the page machine's states,
// the lists and the mustering-out counters); a broken one is written to `report` and fails the
// career. Dice, choices and clicks all follow the seed.
class Autopilot {
 public:
  Autopilot(state::Record& record, store::ScriptedDice& dice, store::ScriptedChoices& choices,
            CountedMessages& messages, std::uint32_t seed, std::ostream& report);

  // Plays one career to its end and adds it to the summary.
  void PlayCareer();

  // Without checks the careers are only played (the benchmark times them).
  bool checkInvariants = true;
  // When set, told how long each Continue took, its own pages included: the wall-clock time and
  // the processor time of this thread (which a busy machine does not stretch).
  std::function<void(const std::string& button, std::chrono::nanoseconds wall,
                     std::chrono::nanoseconds cpu)>
      onContinue;

  const AutopilotSummary& Summary() const { return summary_; }

 private:
  // The invariants that must hold whenever the program waits for the user; each broken one is
  // added to `broken`.
  void Check(std::vector<std::string>& broken);

  state::Record& record_;
  sequence::Controller controller_;
  batch::RandomUser user_;
  batch::CareerPlayer player_{controller_, user_};
  store::ScriptedDice& dice_;
  store::ScriptedChoices& choices_;
  CountedMessages& messages_;
  std::mt19937 clicks_;
  std::ostream& report_;
  AutopilotSummary summary_;
  int maxRank_[2] = {0, 0};             // rows of the rules' Ranks: enlisted, officer
  std::set<std::string> tableEntries_;  // skill and specialty table entries, in capitals
  int lastAge_ = 0;
  int lastTerm_ = 0;
};

}  // namespace halvard::scenario
