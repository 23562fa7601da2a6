#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace halvard::state {

struct Record;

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

inline constexpr std::array<std::string_view, 13> kPageNames = {
    "Service", "MA",       "NA",   "Arm",   "GA",     "Honors", "Assignment",
    "XT",      "Reenlist", "Aide", "Skill", "Muster", "Final"};

// One control of a page whose state the rules set or read. `text` is an option's or check
// box's caption, or a label's text; a rule text's own lines are the window's and stay empty.
struct Control {
  bool enabled = true;
  bool selected = false;
  std::string text;
};

// How the window shows a control, and how a dump lists it.
enum class ControlKind {
  kOption,    // one option of an indexed group: "ArmRadioButton[2]"
  kCheckBox,  // a check box
  kButton,    // a page's Continue button
  kRuleText,  // a static rule text whose enabled state the rules change
  kLabel,     // a label whose text is set at run time
};

// A registered control: its full name ("ArmRadioButton[2]", "GAEduCheckBox"), its page, its
// kind and, for an option, its group and index. `captionSet` marks an option whose caption is
// set at run time (the Reenlist page's second option).
struct NamedControl {
  std::string name;
  int page = 0;
  ControlKind kind = ControlKind::kOption;
  std::string group;
  int index = -1;
  bool captionSet = false;
  Control control;
};

// The page panel's state, which the window shows and the rules set: the current page, the
// service page's visibility, and every option, check box, Continue button, disabled rule text
// and run-time label of the thirteen pages, registered once in page order. A new panel is the
// panel as the window starts. Plain data: the window renders it, the rules change it.
class PagePanel {
 public:
  PagePanel();

  // One option of an indexed group ("ArmRadioButton", 0..n-1).
  Control& Option(std::string_view group, int index);
  const Control& Option(std::string_view group, int index) const;
  // A check box, button, rule text or label, by its control name.
  Control& Item(std::string_view name);
  const Control& Item(std::string_view name) const;
  // The selected option of the group, -1 when none.
  int Selected(std::string_view group) const;
  // Selects one option of the group and clears the others.
  void Select(std::string_view group, int index);
  // Clears every option of the group.
  void ClearGroup(std::string_view group);
  // The number of options of the group.
  std::size_t Count(std::string_view group) const;
  // The Continue button of the page that holds the group or check box ("ArmButton").
  const std::string& ContinueOf(std::string_view groupOrCheckBox) const;
  // The page that holds the group or control.
  int PageOf(std::string_view groupOrName) const;
  // True when the current page can be seen: any page but the service page, which shows only
  // once a character is rolled and hides again when both services refuse.
  bool PageShown() const { return page != kServicePage || servicePageVisible; }
  // True when the user can reach the control: its page is current (and, for the service page,
  // shown) and the control is enabled. Options are named by group and index.
  bool Usable(std::string_view name) const;
  bool Usable(std::string_view group, int index) const;
  // Every control, in registration order (page order, then the window's order).
  const std::vector<NamedControl>& All() const { return controls_; }
  // True when the name is a registered group or control.
  bool HasGroup(std::string_view group) const;
  bool HasItem(std::string_view name) const;

  // What the reset does to the panel: the GA, ROTC, reenlistment and Colonel check boxes cleared;
  // the enlistment and college choices with their rule texts and the ROTC boxes enabled; page 0;
  // the service page hidden.
  void ResetForNewCharacter();

  int page = kServicePage;
  bool servicePageVisible = false;
  // The mustering-out rolls remaining.
  int TotalRolls = 0;
  int CashRolls = 0;
  // A page a step asked to show; the sequence makes it current and runs its entry action.
  std::optional<int> requestedPage;

  // Every name above throws std::out_of_range when it is not registered (a programming error).
 private:
  void Add(int page, ControlKind kind, std::string name, std::string text = {},
           std::string group = {}, int index = -1);
  void AddGroup(int page, const std::string& group,
                std::initializer_list<std::string_view> captions);
  std::size_t IndexOf(std::string_view name) const;

  std::vector<NamedControl> controls_;
  std::unordered_map<std::string, std::size_t> byName_;
  // group -> index of option 0 and the count.
  struct Group {
    std::size_t first;
    std::size_t count;
  };
  std::unordered_map<std::string, Group> groups_;
  std::unordered_map<std::string, std::string> continueOf_;
};

// Asks for the page to be shown: the sequence makes it current and runs its entry action once
// the step that asked has returned. A step shows at most one page, as its last action.
void ShowPage(Record& record, int page);

}  // namespace halvard::state
