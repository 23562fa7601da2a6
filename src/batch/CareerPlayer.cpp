/*
 * Plays one career through the controller with a policy standing in for the user, and sorts its
 * end into Served, Died, Refused or Stalled. Roll runs the policy's header choices and then the
 * roll button. Play loops: it rolls again when no page is shown, stops on the Final page, and
 * otherwise calls Act. Act lets the policy choose, then presses and times the current page's
 * button.
 */
#include "CareerPlayer.h"

#include <ctime>

namespace halvard::batch {

namespace {

std::chrono::nanoseconds ThreadCpuTime() {
  // Measures only this thread's processor time, so other threads' work is left out of a Continue's
  // cost.
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

bool Died(const state::Record& record) {
  for (const store::LogLine& line : record.log.Lines()) {
    // Only an exact match of the whole log line counts as a death.
    if (line.text == "Character suffered death") return true;
  }
  return false;
}

void CareerPlayer::Roll(std::mt19937& clicks) {
  policy_.BeforeRoll(controller_, clicks);
  controller_.UPPButton_Action();
  if (onRoll) onRoll();
}

Outcome CareerPlayer::Play(std::mt19937& clicks) {
  stallReason_.clear();
  Roll(clicks);
  const state::PagePanel& panel = controller_.panel();
  // The cap is checked after each action, so a career may take kMaxActions + 1 actions before it
  // stalls.
  for (int actions = 0;; ++actions) {
    if (!panel.PageShown()) {
      // Both services refused: a user can only roll again.
      if (!policy_.RollAgainWhenRefused()) return Outcome::Refused;
      Roll(clicks);
    } else if (panel.page == state::kFinalPage) {
      return Died(controller_.record()) ? Outcome::Died : Outcome::Served;
    } else {
      bool refused = false;
      const bool acted = Act(clicks, refused);
      if (refused) return Outcome::Refused;
      if (!acted) {
        stallReason_ = "page " + std::to_string(panel.page) + " offers nothing to do";
        return Outcome::Stalled;
      }
    }
    if (afterAction && !afterAction()) return Outcome::Stalled;
    if (actions >= kMaxActions) {
      stallReason_ = "the career does not end";
      return Outcome::Stalled;
    }
  }
}

bool CareerPlayer::Act(std::mt19937& clicks, bool& refused) {
  if (!policy_.Choose(controller_, clicks)) {
    refused = true;
    return false;
  }
  const state::PagePanel& panel = controller_.panel();
  std::string button;
  // The last button of the current page in All()'s order is the one pressed.
  for (const state::NamedControl& named : panel.All()) {
    if (named.page == panel.page && named.kind == state::ControlKind::kButton) button = named.name;
  }
  if (button.empty() || !panel.Item(button).enabled) return false;
  const auto start = std::chrono::steady_clock::now();
  const auto startCpu = ThreadCpuTime();
  // A Continue the controller turns down is reported as a page with nothing to do.
  if (!controller_.Continue(button)) return false;
  if (onContinue) {
    onContinue(button, std::chrono::steady_clock::now() - start, ThreadCpuTime() - startCpu);
  }
  return true;
}

}  // namespace halvard::batch
