/*
 * Drives the character from the Service page through enlistment and schooling into the first term.
 * ServiceButton_Action rolls enlistment for the chosen service and, on success, prepares and shows
 * that service's academy page. That page's Continue runs the academy, college or plain enlistment,
 * and each path ends in EnterService, which sets the term and opens the Arm page. Academy and
 * college success set flags, raise rank or Education, award skills and add four years. A refused
 * admission withdraws that option and leaves the user on the page; a failed graduation costs one
 * year. The option and rule-text enable states on the panel carry what has been refused between
 * presses.
 */
#include "Enlistment.h"

#include <array>
#include <climits>
#include <string>

#include "CascadeSkills.h"
#include "Rank.h"
#include "rules/Characteristics.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::Decimal;

constexpr const char* kServiceGroup = "ServiceRadioButton";

// A modifier: `dm` when the characteristic is at least `atLeast`.
struct Modifier {
  const char* attribute;
  int atLeast;
  int dm;
};

// A threshold, not a scale: for {"Dexterity", 6, 1} a Dexterity of 7 gives +1 and a Dexterity of 5
// gives 0.
int ModifierOf(state::Record& record, const Modifier& modifier) {
  return GetCharacteristic(record, modifier.attribute) >= modifier.atLeast ? modifier.dm : 0;
}

// The modifier as a roll shows it, with its reason ("Intelligence 9+").
store::RollModifier RollModifierOf(state::Record& record, const Modifier& modifier) {
  // Every modifier is put on the roll, zero ones included, so the roll shows each condition with
  // its reason.
  return {ModifierOf(record, modifier),
          std::string(modifier.attribute) + " " + std::to_string(modifier.atLeast) + "+"};
}

// Two dice plus the modifiers meet the target.
bool Roll(state::Record& record, std::string purpose, int target,
          std::initializer_list<Modifier> modifiers) {
  // Two dice. Example: Army enlistment, target 5, with Dexterity 7 (+1) and Endurance 4 (0)
  // succeeds on dice totalling 4 or more.
  store::RollRequest request{std::move(purpose), 2, {}, target};
  for (const Modifier& modifier : modifiers) {
    request.modifiers.push_back(RollModifierOf(record, modifier));
  }
  return store::Roll(record.dice, record.rolls, std::move(request)) >= target;
}

// A service's position in kServices is its option index in the Service group, and
// ServiceButton_Action finds the other service as 1 minus that index, so the table must hold
// exactly two.
struct Service {
  const char* name;
  const char* ruleText;
  int target;
  Modifier first;
  Modifier second;
  int academyPage;
};

constexpr std::array<Service, 2> kServices = {{
    {"Army", "ArmyStaticText", 5, {"Dexterity", 6, 1}, {"Endurance", 5, 2}, state::kMAPage},
    {"Marines", "MarinesStaticText", 9, {"Intelligence", 8, 1}, {"Strength", 8, 2}, state::kNAPage},
}};

// The numbers and names of one academy page.
struct AcademyPage {
  int page;
  const char* service;
  const char* group;
  const char* rotcBox;
  const char* continueButton;
  std::array<const char*, 3> academyTexts;
  std::array<const char*, 3> collegeTexts;
  const char* academy;  // the academy's name in log lines
  int socialNeeded;     // social standing that opens the academy
  Modifier admission;
  Modifier success;
  Modifier rotc;
};

// Army page: academy from Social 6; +2 to admission for Strength 10+, +2 to graduation for
// Education 8+, +1 to ROTC for Strength 10+. The roll targets are in Academy and College.
const AcademyPage kMA = {state::kMAPage,
                         "Army",
                         "MARadioButton",
                         "MACheckBox",
                         "MAButton",
                         {"MAStaticText1", "MAStaticText2", "MAStaticText3"},
                         {"CollegeAStaticText1", "CollegeAStaticText2", "CollegeAStaticText3"},
                         "Military Academy",
                         6,
                         {"Strength", 10, 2},
                         {"Education", 8, 2},
                         {"Strength", 10, 1}};

// Marines page: academy from Social 8; +2 to admission for Social 10+, +2 to graduation for
// Intelligence 8+, +1 to ROTC for Social 10+.
const AcademyPage kNA = {state::kNAPage,
                         "Marines",
                         "NARadioButton",
                         "NACheckBox",
                         "NAButton",
                         {"NAStaticText1", "NAStaticText2", "NAStaticText3"},
                         {"CollegeMStaticText1", "CollegeMStaticText2", "CollegeMStaticText3"},
                         "Naval Academy",
                         8,
                         {"Social", 10, 2},
                         {"Intelligence", 8, 2},
                         {"Social", 10, 1}};

// Option positions within each academy page's radio group; any other selection, including none,
// does nothing beyond the both-refused check.
constexpr int kAcademyOption = 0;
constexpr int kCollegeOption = 1;
constexpr int kEnlistOption = 2;

// Enables or disables an option with its rule texts; a disabled option is also cleared.
void SetOffered(state::PagePanel& panel, const char* group, int index,
                const std::array<const char*, 3>& texts, bool offered) {
  state::Control& option = panel.Option(group, index);
  option.enabled = offered;
  if (!offered) option.selected = false;
  for (const char* text : texts) panel.Item(text).enabled = offered;
}

void SetServiceOffered(state::PagePanel& panel, int index, bool offered) {
  state::Control& option = panel.Option(kServiceGroup, index);
  option.enabled = offered;
  if (!offered) option.selected = false;
  // The index also picks the service's rule text from kServices, so it must be 0 or 1.
  panel.Item(kServices[static_cast<std::size_t>(index)].ruleText).enabled = offered;
}

// Adds years to the age without aging rolls, shows and logs it.
void AddYears(state::Record& record, int years) {
  // INT_MIN and INT_MAX leave the age unclamped; when no value comes back, the header and log are
  // left unchanged.
  const std::optional<int> age = record.store.AdjustCharacteristic("Age", years, INT_MIN, INT_MAX);
  if (!age) return;
  record.header.AgeText = Decimal(*age);
  record.log.AddToLog("Age=" + Decimal(*age));
}

// One die, +1 with Int 9+, less the base; at least 1. Logged as "Edu +G" and added to
// Education, with no upper limit.
void EducationGain(state::Record& record, int base) {
  // Example with base 3: a die of 4 and Intelligence 10 give 4 + 1 - 3 = 2; a die of 1 with
  // Intelligence 5 gives -2, which is raised to 1 below.
  int gain = store::Roll(
      record.dice, record.rolls,
      {"Education gain", 1, {RollModifierOf(record, {"Intelligence", 9, 1}), {-base, "base"}}});
  if (gain < 1) gain = 1;
  record.rolls.Outcome("Edu +" + Decimal(gain));
  record.log.AddToLog("Edu +" + Decimal(gain));
  const std::optional<int> education =
      record.store.AdjustCharacteristic("Education", gain, INT_MIN, INT_MAX);
  if (education) record.header.Upp[state::HeaderFields::Edu] = store::Hx(*education);
}

void EnterService(state::Record& record, int year) {
  // The term is always 1; the second argument is 2 after a failed year of schooling and 1
  // otherwise.
  record.SetTerm(1, year);
  state::ShowPage(record, state::kArmPage);
}

void FailedYear(state::Record& record, const std::string& line) {
  record.log.AddToLog(line);
  // A failed graduation costs one year and the character enters service with 2 instead of 1.
  AddYears(record, 1);
  EnterService(record, 2);
}

void AcademySkills(state::Record& record, const AcademyPage& page) {
  if (page.page == state::kMAPage) {
    // kWeaponGroups[0] is Combat Rifleman, so every Military Academy graduate gets all five of its
    // members before the rolled skills.
    AwardWeaponGroup(record, kWeaponGroups[0]);
    for (const char* skill :
         {"Administration", "Computer", "Forward Observer", "Heavy Weapons", "Leader", "Tactics"}) {
      // Each skill needs 4+ on one die, rolled on its own, so each is won on half the rolls.
      if (store::Roll(record.dice, record.rolls,
                      {"Academy skill " + std::string(skill), 1, {}, 4}) < 4)
        continue;
      if (std::string_view(skill) == "Heavy Weapons") {
        // Heavy Weapons is a cascade name, so it opens the skill choice; false awards the chosen
        // name itself instead of a weapon group's members.
        ChooseAndAward(record, skill, false);
      } else {
        AwardSkill(record, skill);
      }
    }
  } else {
    for (const char* skill : {"Vacc Suit", "Navigation", "Engineering"}) {
      if (store::Roll(record.dice, record.rolls,
                      {"Academy skill " + std::string(skill), 1, {}, 4}) >= 4)
        AwardSkill(record, skill);
    }
  }
}

void Academy(state::Record& record, const AcademyPage& page) {
  state::PagePanel& panel = record.panel;
  const std::string academy = page.academy;
  // Admission is 10+ on two dice. A refusal passes no time: the academy option is withdrawn,
  // college is selected if it is still open, and the user stays on the page to choose again.
  if (!Roll(record, academy + " admission", 10, {page.admission})) {
    record.log.AddToLog("Denied admission to " + academy);
    SetOffered(panel, page.group, kAcademyOption, page.academyTexts, false);
    if (panel.Option(page.group, kCollegeOption).enabled) panel.Select(page.group, kCollegeOption);
    return;
  }
  record.log.AddToLog("Admitted to " + academy);
  // Graduation is 9+ on two dice; failure logs it, costs a year and enters service with 2.
  if (!Roll(record, academy + " graduation", 9, {page.success})) {
    FailedYear(record, "Failed to graduate from " + academy);
  } else {
    SetFlag(record, "Academy", true);
    SetFlag(record, "Officer", true);
    // Honors is 9+ with +1 for Intelligence 9+, the same for both academies.
    if (Roll(record, academy + " honors", 9, {{"Intelligence", 9, 1}})) {
      SetFlag(record, "Honors", true);
      record.log.AddToLog("Graduated from " + academy + " with honors");
    } else {
      record.log.AddToLog("Graduated from " + academy);
    }
    IncRank(record);
    // Academy graduates gain Education against base 3; college graduates use base 2.
    EducationGain(record, 3);
    AcademySkills(record, page);
    AddYears(record, 4);
    EnterService(record, 1);
  }
  // Reached after any admission, whether or not the character graduated: college and the ROTC box
  // are enabled again.
  SetOffered(panel, page.group, kCollegeOption, page.collegeTexts, true);
  panel.Item(page.rotcBox).enabled = true;
}

void College(state::Record& record, const AcademyPage& page) {
  state::PagePanel& panel = record.panel;
  // College admission is 9+ with +2 for Education 9+. A refusal withdraws college and the ROTC box
  // and moves the selection to the academy if it is open.
  if (!Roll(record, "College admission", 9, {{"Education", 9, 2}})) {
    record.log.AddToLog("Denied admission to College");
    SetOffered(panel, page.group, kCollegeOption, page.collegeTexts, false);
    panel.Item(page.rotcBox).enabled = false;
    if (panel.Option(page.group, kAcademyOption).enabled) panel.Select(page.group, kAcademyOption);
    return;
  }
  record.log.AddToLog("Admitted to College");
  // College graduation is 7+ with +2 for Intelligence 8+.
  if (!Roll(record, "College graduation", 7, {{"Intelligence", 8, 2}})) {
    FailedYear(record, "Failed to graduate from College");
  } else {
    SetFlag(record, "College", true);
    bool rotc = false;
    // ROTC is rolled only when the box is ticked and only after graduation; success makes the
    // character an officer, and rank is raised further down.
    if (panel.Item(page.rotcBox).selected) {
      rotc = Roll(record, "ROTC admission", 8, {page.rotc});
      if (rotc) {
        SetFlag(record, "ROTC", true);
        SetFlag(record, "Officer", true);
        record.log.AddToLog("Enrolled in ROTC");
      } else {
        record.log.AddToLog("Denied admission to ROTC");
      }
    }
    // College honors is 10+ with +1 for Education 10+.
    if (Roll(record, "College honors", 10, {{"Education", 10, 1}})) {
      SetFlag(record, "Honors", true);
      record.log.AddToLog("Graduated from College with honors");
    } else {
      record.log.AddToLog("Graduated from College");
    }
    if (rotc) IncRank(record);
    EducationGain(record, 2);
    AddYears(record, 4);
    EnterService(record, 1);
  }
  // After any college admission the academy option is enabled again, whatever the social standing;
  // PrepareAcademyPage sets it from social standing the next time the page is prepared.
  SetOffered(panel, page.group, kAcademyOption, page.academyTexts, true);
}

void AcademyPageAction(state::Record& record, const AcademyPage& page) {
  state::PagePanel& panel = record.panel;
  // Set before the choice is resolved, so it holds on every path through this page, a refusal
  // included.
  record.work.FirstTerm = true;
  const std::string enlisted = std::string("Enlisted in ") + page.service;
  // No selection (-1) falls to default and does nothing here.
  switch (panel.Selected(page.group)) {
    case kAcademyOption:
      Academy(record, page);
      break;
    case kCollegeOption:
      College(record, page);
      break;
    case kEnlistOption:
      record.log.AddToLog(enlisted);
      EnterService(record, 1);
      break;
    default:
      break;
  }
  // Refused by both the academy and college: the character enlists after all.
  if (!panel.Option(page.group, kAcademyOption).enabled &&
      !panel.Option(page.group, kCollegeOption).enabled) {
    // Example: a Marine with Social 7 never has the academy option, so when college refuses him
    // both options are off and he enlists at once. The options are restored for a later pass.
    record.log.AddToLog(enlisted);
    SetOffered(panel, page.group, kAcademyOption, page.academyTexts, true);
    SetOffered(panel, page.group, kCollegeOption, page.collegeTexts, true);
    panel.Item(page.rotcBox).enabled = true;
    EnterService(record, 1);
  }
}

}  // namespace

void ServiceButton_Action(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const int chosen = panel.Selected(kServiceGroup);
  if (chosen < 0) return;
  const Service& service = kServices[static_cast<std::size_t>(chosen)];
  // There are only two services, so the other one is 1 - chosen.
  const int other = 1 - chosen;
  if (Roll(record, std::string(service.name) + " enlistment", service.target,
           {service.first, service.second})) {
    record.header.ServiceText = service.name;
    SetText(record, "Service", service.name);
    record.log.AddToLog(std::string("Service=") + service.name);
    // Success re-enables a service withdrawn by an earlier failure, so the both-withdrawn check
    // below can fire only after a failure.
    SetServiceOffered(panel, other, true);
    // The page is prepared before it is shown so that its academy option reflects social standing.
    PrepareAcademyPage(record, service.academyPage);
    state::ShowPage(record, service.academyPage);
  } else {
    record.log.AddToLog(std::string(service.name) + " enlistment attempt failed");
    // Failure withdraws this service and selects the other for the next attempt.
    SetServiceOffered(panel, chosen, false);
    panel.Select(kServiceGroup, other);
  }
  if (!panel.Option(kServiceGroup, 0).enabled && !panel.Option(kServiceGroup, 1).enabled) {
    // Both services failed: the Service page is hidden and both options are restored, and the user
    // has to restart with Roll.
    panel.servicePageVisible = false;
    SetServiceOffered(panel, 0, true);
    SetServiceOffered(panel, 1, true);
    record.log.AddToLog("Press Roll to start over");
  }
}

void PrepareAcademyPage(state::Record& record, int page) {
  // Any page number other than kNAPage prepares the Military Academy page.
  const AcademyPage& academy = page == state::kNAPage ? kNA : kMA;
  state::PagePanel& panel = record.panel;
  const bool offered = GetCharacteristic(record, "Social") >= academy.socialNeeded;
  SetOffered(panel, academy.group, kAcademyOption, academy.academyTexts, offered);
  // This only disables Continue when nothing is selected; otherwise its state is left as it was.
  if (panel.Selected(academy.group) < 0) panel.Item(academy.continueButton).enabled = false;
}

void MAButton_Action(state::Record& record) {
  AcademyPageAction(record, kMA);
}

void NAButton_Action(state::Record& record) {
  AcademyPageAction(record, kNA);
}

}  // namespace halvard::career
