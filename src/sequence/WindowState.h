#pragma once

#include <array>
#include <string_view>

namespace halvard::sequence {

// The pages of the generation sequence, in the page panel's order.
enum Page {
  kServicePage = 0,
  kMAPage,
  kNAPage,
  kArmPage,
  kGAPage,
  kHonorsPage,
  kAssignmentPage,
  kXTPage,
  kReenlistPage,
  kAidePage,
  kSkillPage,
  kMusterPage,
  kFinalPage,
};

// The page panel's state, which the window shows and the rules set: the current page and
// whether the service page's panel is visible. (The header's texts are the record's
// HeaderFields.)
struct WindowState {
  static constexpr std::array<std::string_view, 13> kPageNames = {
      "Service", "MA",       "NA",   "Arm",   "GA",     "Honors", "Assignment",
      "XT",      "Reenlist", "Aide", "Skill", "Muster", "Final"};

  int page = kServicePage;
  bool servicePageVisible = false;
};

}  // namespace halvard::sequence
