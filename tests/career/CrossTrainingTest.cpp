/*
 * Covers the pages that finish an assignment outside DoAssignment. PrepareXTPage enables the
 * cross-training options for the arms of the service, XTButton_Action trains in the chosen arm and
 * ends the year, and AideButton_Action turns an aide's option into the next general and special
 * assignment. The five XT options are indexed in the arm order noted on XTCase. Each test sets up
 * the panel and stored values directly before calling the action.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TestRecord.h"
#include "career/CrossTraining.h"
#include "career/SkillList.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct XTCase {
  const char* service;
  const char* arm;
  // Artillery, Cavalry, Infantry, Marine, Support.
  std::array<bool, 5> offered;
};

class XTPage : public ::testing::TestWithParam<XTCase> {};

// Every option starts selected, so each one withdrawn shows as cleared.
TEST_P(XTPage, OffersTheArmsOfTheServiceButNotTheOwn) {
  const XTCase& c = GetParam();
  TestRecord t;
  SetText(t.record, "Service", c.service);
  SetText(t.record, "Arm", c.arm);
  // Starting every option disabled and selected means any option enabled was offered, and any
  // option cleared was withdrawn.
  for (int i = 0; i < 5; ++i) {
    state::Control& option = t.record.panel.Option("XTRadioButton", i);
    option.enabled = false;
    option.selected = true;
  }
  PrepareXTPage(t.record);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const state::Control& option = t.record.panel.Option("XTRadioButton", i);
    EXPECT_EQ(option.enabled, c.offered[static_cast<std::size_t>(i)]);
    // An arm outside the six touches nothing, so every option stays selected.
    EXPECT_EQ(option.selected, c.offered[static_cast<std::size_t>(i)] || *c.arm == '\0');
  }
}

// The character's own arm is never offered; Army characters are never offered Marine and Marines
// characters never Infantry; Commandos get every arm of their service.
INSTANTIATE_TEST_SUITE_P(
    Arms, XTPage,
    ::testing::Values(XTCase{"Army", "Artillery", {false, true, true, false, true}},
                      XTCase{"Marines", "Artillery", {false, true, false, true, true}},
                      XTCase{"Army", "Cavalry", {true, false, true, false, true}},
                      XTCase{"Army", "Infantry", {true, true, false, false, true}},
                      XTCase{"Marines", "Marine", {true, true, false, false, true}},
                      XTCase{"Army", "Support", {true, true, true, false, false}},
                      XTCase{"Marines", "Support", {true, true, false, true, false}},
                      // A Commando may cross-train in every arm of his service.
                      XTCase{"Army", "Commando", {true, true, true, false, true}},
                      XTCase{"Marines", "Commando", {true, true, false, true, true}},
                      // An arm outside the six leaves the options as they were.
                      XTCase{"Army", "", {false, false, false, false, false}}));

TEST(XTButton, TrainsInTheChosenArmAndEndsTheYear) {
  TestRecord t;
  SetText(t.record, "Service", "Army");
  // Term 2, Assignment 4 is the last year of a term, and option 1 selects Cavalry.
  SetCharacteristic(t.record, "Term", 2);
  SetCharacteristic(t.record, "Assignment", 4);
  SetCharacteristic(t.record, "Age", 30);
  state::AddXT(t.record, "Infantry");
  t.record.work.Promoted = true;
  t.record.panel.Select("XTRadioButton", 1);
  // Cavalry's specialty table: 4 +1 (home TL 15) = 5, Mechanical.
  t.dice.Queue({4});
  XTButton_Action(t.record);
  // The year is listed under the chosen arm, and Age moves from 30 to 31.
  EXPECT_THAT(state::GetSAs(t.record), ElementsAre("Cross Training-Cavalry-1"));
  EXPECT_THAT(state::GetXTSet(t.record), ElementsAre("Infantry", "Cavalry"));
  EXPECT_THAT(GetSkills(t.record), ElementsAre("Mechanical-1"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Mechanical +1", "Age=31"));
  // The last year of the term: Promoted is cleared and the Reenlist page follows.
  EXPECT_FALSE(t.record.work.Promoted);
  EXPECT_EQ(t.record.panel.requestedPage, state::kReenlistPage);
}

TEST(XTButton, WithoutAChosenArmDoesNothing) {
  TestRecord t;
  XTButton_Action(t.record);
  EXPECT_THAT(state::GetSAs(t.record), IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  // No option is selected, so no page is requested and requestedPage stays unset.
  EXPECT_FALSE(t.record.panel.requestedPage);
}

TEST(AideButton, SetsTheNextAssignmentFromTheOption) {
  struct Case {
    int option;
    const char* general;
    const char* special;
  };
  // Options 0 and 1 set the general assignment only; options 2 to 6 set Special with the named
  // school or post.
  for (const Case& c :
       {Case{0, "Command", ""}, Case{1, "Staff", ""}, Case{2, "Special", "Intelligence School"},
        Case{3, "Special", "Command College"}, Case{4, "Special", "Staff College"},
        Case{5, "Special", "Commando School"}, Case{6, "Special", "Recruiting"}}) {
    TestRecord t;
    t.record.work.Aide = true;
    t.record.work.SAssignment = "General Officer's Aide";
    t.record.panel.Select("AideRadioButton", c.option);
    AideButton_Action(t.record);
    EXPECT_EQ(t.record.work.GAssignment, c.general);
    EXPECT_EQ(t.record.work.SAssignment, c.special);
    // The button only records the choice; Aide is cleared later, when the year spent in the chosen
    // post is resolved.
    EXPECT_TRUE(t.record.work.Aide);
    EXPECT_EQ(t.record.panel.requestedPage, state::kAssignmentPage);
  }
}

}  // namespace
}  // namespace halvard::career
