/*
 * Builds the page panel's fixed control table and answers lookups into it. The constructor
 * registers every control once, page by page, into controls_. byName_ maps each full name to its
 * position, and groups_ maps each option group to its first position and count, so a group's
 * options form one contiguous run. Registration then sets the Continue buttons' starting enabled
 * state and fills continueOf_ from each page's button. Lookups throw std::out_of_range for
 * unregistered names, and ShowPage only records a request that the sequence consumes later.
 */
#include "PagePanel.h"

#include <stdexcept>

#include "Record.h"

namespace halvard::state {

namespace {

// Gives an option's full control name, the group plus its bracketed index: ("ArmRadioButton", 2)
// gives "ArmRadioButton[2]". Option's error message uses it too.
std::string OptionName(std::string_view group, int index) {
  return std::string(group) + "[" + std::to_string(index) + "]";
}

}  // namespace

PagePanel::PagePanel() {
  using K = ControlKind;

  AddGroup(kServicePage, "ServiceRadioButton", {"Army", "Marines"});
  Add(kServicePage, K::kRuleText, "ArmyStaticText");
  Add(kServicePage, K::kRuleText, "MarinesStaticText");
  Add(kServicePage, K::kButton, "ServiceButton");

  AddGroup(kMAPage, "MARadioButton", {"Military Academy", "College", "Enlistment"});
  for (const char* name : {"MAStaticText1", "MAStaticText2", "MAStaticText3", "CollegeAStaticText1",
                           "CollegeAStaticText2", "CollegeAStaticText3"}) {
    Add(kMAPage, K::kRuleText, name);
  }
  Add(kMAPage, K::kCheckBox, "MACheckBox", "Apply for Army ROTC");
  Add(kMAPage, K::kButton, "MAButton");

  AddGroup(kNAPage, "NARadioButton", {"Naval Academy", "College", "Enlistment"});
  for (const char* name : {"NAStaticText1", "NAStaticText2", "NAStaticText3", "CollegeMStaticText1",
                           "CollegeMStaticText2", "CollegeMStaticText3"}) {
    Add(kNAPage, K::kRuleText, name);
  }
  Add(kNAPage, K::kCheckBox, "NACheckBox", "Apply for Naval ROTC");
  Add(kNAPage, K::kButton, "NAButton");

  AddGroup(kArmPage, "ArmRadioButton",
           {"Artillery", "Cavalry", "Infantry", "Marine", "Support", "Commando"});
  Add(kArmPage, K::kButton, "ArmButton");

  for (const char* name :
       {"GTArtStaticText", "GTCavStaticText", "GTInfStaticText", "GTMarStaticText",
        "GTSupStaticText", "GTComStaticText", "GArtStaticText", "GCavStaticText", "GInfStaticText",
        "GMarStaticText", "GSupStaticText", "GComStaticText"}) {
    Add(kGAPage, K::kRuleText, name);
  }
  Add(kGAPage, K::kCheckBox, "GAEduCheckBox", "+1 DM (Education 8+)");
  Add(kGAPage, K::kCheckBox, "GAOffCheckBox", "-1 DM (Officer bucking for command)");
  Add(kGAPage, K::kButton, "GAButton");

  AddGroup(kHonorsPage, "HonorsRadioButton", {"Staff College", "Commando School"});
  Add(kHonorsPage, K::kButton, "HonorsButton");

  AddGroup(kXTPage, "XTRadioButton", {"Artillery", "Cavalry", "Infantry", "Marine", "Support"});
  Add(kXTPage, K::kButton, "XTButton");

  AddGroup(kReenlistPage, "ReenlistRadioButton", {"Attempt Reenlistment", "Muster Out"});
  // Marks the Reenlist page's second option, found by its generated name, as one whose caption is
  // set at run time.
  controls_[IndexOf("ReenlistRadioButton[1]")].captionSet = true;
  Add(kReenlistPage, K::kCheckBox, "ReenlistCheckBox",
      "+1 DM if agreeing to serve in Artillery or Cavalry next term");
  Add(kReenlistPage, K::kButton, "ReenlistButton");

  AddGroup(kAidePage, "AideRadioButton",
           {"Command", "Staff", "Intelligence School", "Command College", "Staff College",
            "Commando School", "Recruiting"});
  Add(kAidePage, K::kButton, "AideButton");

  AddGroup(kSkillPage, "SkillRadioButton",
           {"Army", "Marine", "NCO", "Cmd", "Staff", "Shipbrd", "MOS"});
  for (const char* name : {"SkillArmStaticText", "SkillMarStaticText", "SkillNCOStaticText",
                           "SkillCmdStaticText", "SkillStaffStaticText", "SkillShpStaticText"}) {
    Add(kSkillPage, K::kRuleText, name);
  }
  Add(kSkillPage, K::kLabel, "SkillMOSStaticText", "\nCombat Engineering");
  Add(kSkillPage, K::kButton, "SkillButton");

  Add(kMusterPage, K::kLabel, "MusterTotalStaticText", "8");
  Add(kMusterPage, K::kLabel, "MusterCashStaticText", "3");
  AddGroup(kMusterPage, "MusterRadioButton", {"Material Benefits", "Cash Allowances"});
  Add(kMusterPage, K::kLabel, "MusterMStaticText",
      "\nLow Passage\n+2 Int\n+1 Edu\nBlade\nVorlans'\nHigh Passage\n+2 Social");
  Add(kMusterPage, K::kLabel, "MusterCStaticText",
      "\n2000\n5000\n5000\n10000\n20000\n30000\n40000");
  Add(kMusterPage, K::kCheckBox, "MusterCheckbox", "+1 DM if rank Colonel or higher");
  Add(kMusterPage, K::kButton, "MusterButton");

  // The Continue buttons start disabled, except those of the GA and Skill pages.
  for (NamedControl& named : controls_) {
    if (named.kind == K::kButton) {
      named.control.enabled = named.name == "GAButton" || named.name == "SkillButton";
    }
  }
  // Every group and check box enables the Continue of its page.
  for (const NamedControl& named : controls_) {
    // Each page registers at most one button, so every group and check box maps to exactly one
    // Continue. Pages with no controls (Assignment, Final) get no entries. The nested scan over
    // all controls runs once, at construction.
    if (named.kind != K::kButton) continue;
    for (const NamedControl& other : controls_) {
      if (other.page != named.page) continue;
      // Groups are keyed by group name, so all of a group's options share one entry; check boxes
      // are keyed by their own name.
      if (other.kind == K::kOption) continueOf_[other.group] = named.name;
      if (other.kind == K::kCheckBox) continueOf_[other.name] = named.name;
    }
  }
}

void PagePanel::Add(int page_, ControlKind kind, std::string name, std::string text,
                    std::string group, int index) {
  // The position is recorded before push_back, so it equals the new control's index in controls_.
  byName_.emplace(name, controls_.size());
  NamedControl named;
  named.name = std::move(name);
  named.page = page_;
  named.kind = kind;
  named.group = std::move(group);
  named.index = index;
  named.control.text = std::move(text);
  controls_.push_back(std::move(named));
}

void PagePanel::AddGroup(int page_, const std::string& group,
                         std::initializer_list<std::string_view> captions) {
  // first is taken before the options are added, so the group occupies controls_[first] through
  // controls_[first + count - 1].
  groups_.emplace(group, Group{controls_.size(), captions.size()});
  int index = 0;
  for (std::string_view caption : captions) {
    Add(page_, ControlKind::kOption, OptionName(group, index), std::string(caption), group, index);
    ++index;
  }
}

std::size_t PagePanel::IndexOf(std::string_view name) const {
  const auto found = byName_.find(std::string(name));
  if (found == byName_.end()) throw std::out_of_range("no control '" + std::string(name) + "'");
  return found->second;
}

// Example: Option("ArmRadioButton", 2) checks 2 against the group's count of 6, then returns
// controls_[first + 2], the "Infantry" option. A negative index, or one at or past the count,
// throws.
Control& PagePanel::Option(std::string_view group, int index) {
  const auto found = groups_.find(std::string(group));
  if (found == groups_.end() || index < 0 ||
      static_cast<std::size_t>(index) >= found->second.count) {
    throw std::out_of_range("no option " + OptionName(group, index));
  }
  return controls_[found->second.first + static_cast<std::size_t>(index)].control;
}

// The const overload reuses the non-const one through const_cast; that overload only looks up and
// returns a reference.
const Control& PagePanel::Option(std::string_view group, int index) const {
  return const_cast<PagePanel*>(this)->Option(group, index);
}

Control& PagePanel::Item(std::string_view name) {
  return controls_[IndexOf(name)].control;
}

const Control& PagePanel::Item(std::string_view name) const {
  return controls_[IndexOf(name)].control;
}

// Scans from index 0 and returns the first selected option found.
int PagePanel::Selected(std::string_view group) const {
  const std::size_t count = Count(group);
  for (std::size_t i = 0; i < count; ++i) {
    if (Option(group, static_cast<int>(i)).selected) return static_cast<int>(i);
  }
  return -1;
}

// The option is fetched before the group is cleared, so a bad index throws with the previous
// selection intact.
void PagePanel::Select(std::string_view group, int index) {
  Control& chosen = Option(group, index);
  ClearGroup(group);
  chosen.selected = true;
}

void PagePanel::ClearGroup(std::string_view group) {
  const std::size_t count = Count(group);
  for (std::size_t i = 0; i < count; ++i) Option(group, static_cast<int>(i)).selected = false;
}

std::size_t PagePanel::Count(std::string_view group) const {
  const auto found = groups_.find(std::string(group));
  if (found == groups_.end())
    throw std::out_of_range("no option group '" + std::string(group) + "'");
  return found->second.count;
}

const std::string& PagePanel::ContinueOf(std::string_view groupOrCheckBox) const {
  const auto found = continueOf_.find(std::string(groupOrCheckBox));
  if (found == continueOf_.end()) {
    throw std::out_of_range("no Continue for '" + std::string(groupOrCheckBox) + "'");
  }
  return found->second;
}

// A group name is tried first and answered with the page of its option 0. Otherwise the name must
// be a registered control, or IndexOf throws.
int PagePanel::PageOf(std::string_view groupOrName) const {
  const auto group = groups_.find(std::string(groupOrName));
  if (group != groups_.end()) return controls_[group->second.first].page;
  return controls_[IndexOf(groupOrName)].page;
}

// PageOf runs first, so an unknown name throws rather than returning false. A control on the
// service page stays unusable until servicePageVisible is set.
bool PagePanel::Usable(std::string_view name) const {
  const int holder = PageOf(name);
  return holder == page && PageShown() && Item(name).enabled;
}

bool PagePanel::Usable(std::string_view group, int index) const {
  const int holder = PageOf(group);
  return holder == page && PageShown() && Option(group, index).enabled;
}

bool PagePanel::HasGroup(std::string_view group) const {
  return groups_.count(std::string(group)) != 0;
}

bool PagePanel::HasItem(std::string_view name) const {
  return byName_.count(std::string(name)) != 0;
}

// Only the listed check boxes' selection and the listed controls' enabled flags are restored.
// Option selections, the buttons' enabled states and the mustering roll counts are left as they
// are. Clearing requestedPage drops any page still waiting to be shown.
void PagePanel::ResetForNewCharacter() {
  for (const char* box : {"GAEduCheckBox", "GAOffCheckBox", "MACheckBox", "NACheckBox",
                          "ReenlistCheckBox", "MusterCheckbox"}) {
    Item(box).selected = false;
  }
  for (int i = 0; i < 2; ++i) Option("ServiceRadioButton", i).enabled = true;
  for (const char* name :
       {"ArmyStaticText", "MarinesStaticText", "CollegeAStaticText1", "CollegeAStaticText2",
        "CollegeAStaticText3", "CollegeMStaticText1", "CollegeMStaticText2", "CollegeMStaticText3",
        "MACheckBox", "NACheckBox"}) {
    Item(name).enabled = true;
  }
  Option("MARadioButton", 1).enabled = true;
  Option("NARadioButton", 1).enabled = true;
  servicePageVisible = false;
  page = kServicePage;
  requestedPage.reset();
}

// Only records the request; a second call before the sequence consumes it replaces the first.
void ShowPage(Record& record, int page) {
  record.panel.requestedPage = page;
}

}  // namespace halvard::state
