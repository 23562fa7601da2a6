/*
 * Tests the end-of-term page. PrepareReenlistPage sets up its controls from the term, service and
 * arms, and ReenlistButton_Action rolls two dice for the chosen option. It then logs the outcome,
 * may set the Retired flag and requests the next page. EndOfTerm builds the character; two
 * parameterised suites cover the reenlist and leave choices, and the remaining tests check the
 * offered options, retirement by age and the box for Marines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/Reenlistment.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

void SetNumber(state::Record& record, const std::string& attribute, int value) {
  SetCharacteristic(record, attribute, value);
}

// A character at the end of the term, trained in the arms given (the first is his own).
void EndOfTerm(state::Record& record, const char* service, bool officer, int term,
               std::vector<std::string> arms = {"Infantry"}) {
  // Assignment 4 makes the reset to Assignment 1 visible in the success lines. Education 7 keeps
  // an enlisted success on the assignment page rather than the GA page reached with 8.
  SetText(record, "Service", service);
  SetFlag(record, "Officer", officer);
  SetNumber(record, "Term", term);
  SetNumber(record, "Assignment", 4);
  SetNumber(record, "Education", 7);
  for (const std::string& arm : arms) state::AddXT(record, arm);
}

// One reenlistment roll. The box field ticks ReenlistCheckBox and the dice are the two faces; log,
// page and retired are the expected log lines, requested page and Retired flag, and name becomes
// the test's suffix.
struct ReenlistCase {
  const char* name;
  const char* service;
  bool officer;
  std::vector<std::string> arms;
  bool box;
  int term;
  std::vector<int> dice;
  std::vector<std::string> log;
  int page;
  bool retired;
};

class Reenlisting : public ::testing::TestWithParam<ReenlistCase> {};

TEST_P(Reenlisting, RollsAgainstTheServicesTarget) {
  const ReenlistCase& c = GetParam();
  TestRecord t;
  EndOfTerm(t.record, c.service, c.officer, c.term, c.arms);
  PrepareReenlistPage(t.record);
  // The box is ticked after the page is prepared, as a player would tick it.
  if (c.box) t.record.panel.Item("ReenlistCheckBox").selected = true;
  // Option 0 asks to reenlist.
  t.record.panel.Select("ReenlistRadioButton", 0);
  t.dice.Queue(c.dice);
  ReenlistButton_Action(t.record);
  // Both faces must be used by the single roll.
  EXPECT_EQ(t.dice.Queued(), 0u);
  EXPECT_THAT(LogLines(t.record), ElementsAreArray(c.log));
  EXPECT_EQ(t.record.panel.requestedPage, c.page);
  EXPECT_EQ(GetFlag(t.record, "Retired"), c.retired);
}

// Marine comes first as the own arm, with Artillery second to qualify for the box.
const std::vector<std::string> kArtillery = {"Marine", "Artillery"};

// Sums traced against the targets noted below: Army enlisted 2+3+2 = 7 passes and 1+3+2 = 6 fails;
// Army officers pass on 3+4 = 7 but not on 3+3. Marines pass on 3+3 = 6, and with the box on 2+3 =
// 5 but not on 2+2. A pass logs the next term with Assignment 1 and goes to the assignment page,
// or to the GA page for the officer and the arm page for the boxed Marine. A failure requests the
// Muster page.
INSTANTIATE_TEST_SUITE_P(Cases, Reenlisting,
                         ::testing::Values(
                             // Army enlisted: 2D +2 against 7.
                             ReenlistCase{"ArmyEnlistedOn5",
                                          "Army",
                                          false,
                                          {"Infantry"},
                                          false,
                                          1,
                                          {2, 3},
                                          {"Reenlistment successful", "Term 2 Assignment 1"},
                                          state::kAssignmentPage,
                                          false},
                             ReenlistCase{"ArmyEnlistedFailsOn4",
                                          "Army",
                                          false,
                                          {"Infantry"},
                                          false,
                                          1,
                                          {1, 3},
                                          {"Forced to muster out"},
                                          state::kMusterPage,
                                          false},
                             // Army officer: no modifier.
                             ReenlistCase{"ArmyOfficerFailsOn6",
                                          "Army",
                                          true,
                                          {"Infantry"},
                                          false,
                                          2,
                                          {3, 3},
                                          {"Forced to muster out"},
                                          state::kMusterPage,
                                          false},
                             ReenlistCase{"ArmyOfficerOn7",
                                          "Army",
                                          true,
                                          {"Infantry"},
                                          false,
                                          2,
                                          {3, 4},
                                          {"Reenlistment successful", "Term 3 Assignment 1"},
                                          state::kGAPage,
                                          false},
                             // Marines: 6, or 5 with the box.
                             ReenlistCase{"MarineFailsOn5",
                                          "Marines",
                                          false,
                                          {"Marine"},
                                          false,
                                          1,
                                          {2, 3},
                                          {"Forced to muster out"},
                                          state::kMusterPage,
                                          false},
                             ReenlistCase{"MarineOn6",
                                          "Marines",
                                          false,
                                          {"Marine"},
                                          false,
                                          1,
                                          {3, 3},
                                          {"Reenlistment successful", "Term 2 Assignment 1"},
                                          state::kAssignmentPage,
                                          false},
                             ReenlistCase{"MarineWithTheBoxOn5",
                                          "Marines",
                                          false,
                                          kArtillery,
                                          true,
                                          1,
                                          {2, 3},
                                          {"Reenlistment successful", "Term 2 Assignment 1"},
                                          state::kArmPage,
                                          false},
                             ReenlistCase{"MarineWithTheBoxFailsOn4",
                                          "Marines",
                                          false,
                                          kArtillery,
                                          true,
                                          1,
                                          {2, 2},
                                          {"Forced to muster out"},
                                          state::kMusterPage,
                                          false},
                             // From term 5 a failure is a retirement.
                             ReenlistCase{"ForcedToRetire",
                                          "Army",
                                          false,
                                          {"Infantry"},
                                          false,
                                          5,
                                          {1, 1},
                                          {"Forced to retire"},
                                          state::kMusterPage,
                                          true},
                             ReenlistCase{"ForcedOutAtTerm4",
                                          "Army",
                                          false,
                                          {"Infantry"},
                                          false,
                                          4,
                                          {1, 1},
                                          {"Forced to muster out"},
                                          state::kMusterPage,
                                          false}),
                         [](const auto& c) { return std::string(c.param.name); });

// One leave request at a given term, with the two faces and the expected log lines, page and
// Retired flag.
struct LeaveCase {
  const char* name;
  int term;
  std::vector<int> dice;
  std::vector<std::string> log;
  int page;
  bool retired;
};

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, IsRefusedOnlyOnA12) {
  const LeaveCase& c = GetParam();
  TestRecord t;
  EndOfTerm(t.record, "Army", false, c.term);
  PrepareReenlistPage(t.record);
  // Option 1 asks to leave the service.
  t.record.panel.Select("ReenlistRadioButton", 1);
  t.dice.Queue(c.dice);
  ReenlistButton_Action(t.record);
  EXPECT_THAT(LogLines(t.record), ElementsAreArray(c.log));
  EXPECT_EQ(t.record.panel.requestedPage, c.page);
  EXPECT_EQ(GetFlag(t.record, "Retired"), c.retired);
}

// A 12 (6+6) refuses the request and starts the next term on the assignment page, while 5+6 = 11
// is granted. At term 2 the request is to muster out and at terms 5 and 7 to retire; only a
// granted retirement sets the Retired flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, Leaving,
    ::testing::Values(
        LeaveCase{"MusterOut", 2, {5, 6}, {"Mustering out of service"}, state::kMusterPage, false},
        LeaveCase{"MusteringOutDenied",
                  2,
                  {6, 6},
                  {"Mustering out denied", "Term 3 Assignment 1"},
                  state::kAssignmentPage,
                  false},
        LeaveCase{"Retire", 5, {5, 6}, {"Retiring from service"}, state::kMusterPage, true},
        LeaveCase{"RetirementDenied",
                  7,
                  {6, 6},
                  {"Retirement denied", "Term 8 Assignment 1"},
                  state::kAssignmentPage,
                  false}),
    [](const auto& c) { return std::string(c.param.name); });

// Reenlistment is offered and preselected through term 6, but not at term 7. The leave option
// reads "Muster Out" through term 4 and "Retire" from 5, and Continue is enabled only when
// reenlistment is offered. The stale caption and selection set below show that the page overwrites
// them.
TEST(ReenlistPage, OffersWhatTheTermAllows) {
  struct Case {
    int term;
    bool reenlistOffered;
    const char* leaveCaption;
  };
  for (const Case& c :
       {Case{1, true, "Muster Out"}, Case{4, true, "Muster Out"}, Case{5, true, "Retire"},
        Case{6, true, "Retire"}, Case{7, false, "Retire"}}) {
    SCOPED_TRACE(c.term);
    TestRecord t;
    EndOfTerm(t.record, "Army", false, c.term);
    // As left by a previous term: the captions of term 6, reenlistment chosen.
    t.record.panel.Option("ReenlistRadioButton", 1).text = "Retire";
    t.record.panel.Select("ReenlistRadioButton", 0);
    t.record.panel.Item("ReenlistButton").enabled = true;
    PrepareReenlistPage(t.record);
    const state::Control& reenlist = t.record.panel.Option("ReenlistRadioButton", 0);
    EXPECT_EQ(reenlist.enabled, c.reenlistOffered);
    EXPECT_EQ(reenlist.selected, c.reenlistOffered);
    EXPECT_EQ(t.record.panel.Option("ReenlistRadioButton", 1).text, c.leaveCaption);
    // Continue waits for a choice withdrawn by the page.
    EXPECT_EQ(t.record.panel.Item("ReenlistButton").enabled, c.reenlistOffered);
    // Preparing the page at these terms requests no page change.
    EXPECT_FALSE(t.record.panel.requestedPage);
  }
}

// At term 8, preparing the page alone retires the character: it logs the reason, sets Retired and
// requests the Muster page without any roll.
TEST(ReenlistPage, RetiresDueToAgeAfterTerm8) {
  TestRecord t;
  EndOfTerm(t.record, "Army", false, 8);
  PrepareReenlistPage(t.record);
  EXPECT_THAT(LogLines(t.record), ElementsAre("Retired due to age"));
  EXPECT_TRUE(GetFlag(t.record, "Retired"));
  EXPECT_EQ(t.record.panel.requestedPage, state::kMusterPage);
}

// The box is enabled for a Marine trained in Artillery or cavalry, matched in any letter case.
// Support does not qualify, nor does an Army character with Artillery.
TEST(ReenlistPage, OffersTheBoxToAMarineTrainedInArtilleryOrCavalry) {
  struct Case {
    const char* service;
    std::vector<std::string> arms;
    bool offered;
  };
  for (const Case& c : {Case{"Marines", {"Marine", "cavalry"}, true},
                        Case{"Marines", {"Marine", "Artillery"}, true},
                        Case{"Marines", {"Marine", "Support"}, false},
                        Case{"Army", {"Infantry", "Artillery"}, false}}) {
    TestRecord t;
    EndOfTerm(t.record, c.service, false, 2, c.arms);
    PrepareReenlistPage(t.record);
    EXPECT_EQ(t.record.panel.Item("ReenlistCheckBox").enabled, c.offered) << c.service;
  }
}

// 4+4+2 = 10 passes the Army enlisted target of 7. Education 8 sends this success to the GA page,
// where Education 7 gave the assignment page.
TEST(NextTerm, GoesToTheGAPageWithEducation8) {
  TestRecord t;
  EndOfTerm(t.record, "Army", false, 1);
  SetNumber(t.record, "Education", 8);
  PrepareReenlistPage(t.record);
  t.record.panel.Select("ReenlistRadioButton", 0);
  t.dice.Queue({4, 4});
  ReenlistButton_Action(t.record);
  EXPECT_EQ(t.record.panel.requestedPage, state::kGAPage);
}

}  // namespace
}  // namespace halvard::career
