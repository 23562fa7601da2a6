/*
 * Drives the skill page through PrepareSkillPage and the skill button through SkillButton_Action,
 * on a TestRecord whose dice, choice answers and rules table each test sets in advance.
 * Parameterized suites check which of the seven tables the service, rank, officer flag and
 * assignments offer, and when Blade Combat on the Marine table becomes Cutlass. Single tests then
 * follow one roll into the characteristics, the skill list, the log lines and the page requested
 * next. They also cover a roll that finds no table row and a press with no table chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/SkillList.h"
#include "career/SkillRoll.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Index of the MOS option, the seventh and last of the skill table options.
constexpr int kMOS = 6;

// The enabled state of the seven table options, "1" for enabled, in the page's order: Army,
// Marine, NCO, Cmd, Staff, Shipbrd, MOS.
std::string TablesOffered(const state::PagePanel& panel) {
  // Builds one character per option, so a failing case prints which tables differ; for example
  // "1010001" is Army, NCO and MOS.
  std::string offered;
  for (int i = 0; i < 7; ++i) offered += panel.Option("SkillRadioButton", i).enabled ? '1' : '0';
  return offered;
}

struct OfferCase {
  const char* name;
  const char* service;
  bool officer;
  int rank;
  const char* general;
  const char* unit;
  const char* offered;
};

class SkillPageOffers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(SkillPageOffers, OffersTheTablesOfServiceRankAndAssignment) {
  const OfferCase& c = GetParam();
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  SetText(t.record, "Service", c.service);
  SetFlag(t.record, "Officer", c.officer);
  SetCharacteristic(t.record, "Rank", c.rank);
  t.record.work.GAssignment = c.general;
  t.record.work.UAssignment = c.unit;
  PrepareSkillPage(t.record);
  // The cases show Cmd and Staff only for officers with that general assignment. NCO comes for
  // enlisted rank 3 but not rank 2, Shipbrd comes from the Ships Troops unit, and MOS is offered
  // in every case.
  EXPECT_EQ(TablesOffered(panel), c.offered);
  // Each of the six table columns follows its option.
  const char* columns[] = {"SkillArmStaticText", "SkillMarStaticText",   "SkillNCOStaticText",
                           "SkillCmdStaticText", "SkillStaffStaticText", "SkillShpStaticText"};
  // Only the six table columns follow their options here; the MOS column's text is checked in the
  // next test.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(panel.Item(columns[i]).enabled, c.offered[i] == '1') << columns[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SkillPageOffers,
    ::testing::Values(OfferCase{"army_private", "Army", false, 1, "Command", "", "1000001"},
                      OfferCase{"army_rank_3_nco", "Army", false, 3, "", "", "1010001"},
                      OfferCase{"marine_ships_troops", "Marines", false, 2, "", "Ships Troops",
                                "0100011"},
                      OfferCase{"officer_command", "Marines", true, 4, "Command", "", "0101001"},
                      OfferCase{"officer_staff", "Army", true, 1, "Staff", "", "1000101"},
                      OfferCase{"officer_special", "Army", true, 5, "Special", "", "1000001"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SkillPage, ClearsTheTableChoiceButKeepsMOSAndFillsItsColumn) {
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  SetText(t.record, "Service", "Army");
  t.record.header.ArmText = "Infantry";
  panel.Select("SkillRadioButton", 0);
  PrepareSkillPage(t.record);
  // A table chosen on an earlier visit is dropped, and the roll button stays disabled until a new
  // choice is made.
  EXPECT_EQ(panel.Selected("SkillRadioButton"), -1);
  EXPECT_FALSE(panel.Item("SkillButton").enabled);
  // The MOS column lists the arm's rows after a leading line break; Infantry gives seven lines,
  // with Gun Combat twice.
  EXPECT_EQ(panel.Item("SkillMOSStaticText").text,
            "\nGun Combat\nHeavy Weapons\nRecon\nGun Combat\nSurvival\nForward Observer\n"
            "Communications");

  // On a later visit with MOS chosen, both the choice and the enabled button are kept.
  panel.Select("SkillRadioButton", kMOS);
  panel.Item("SkillButton").enabled = true;
  PrepareSkillPage(t.record);
  EXPECT_EQ(panel.Selected("SkillRadioButton"), kMOS);
  EXPECT_TRUE(panel.Item("SkillButton").enabled);
}

// A Marine rolling "Blade Combat" (Marine table, die 6): the cutlass die plus 3 at Cutlass-1 or
// 6 at Cutlass-2 must reach 9 to keep the choice; otherwise one level of "Cutlass".
struct CutlassCase {
  // Cutlass levels the character holds before the roll: 0, 1 or 2.
  int cutlass;
  int die;
  bool choice;
};

class CutlassRule : public ::testing::TestWithParam<CutlassCase> {};

TEST_P(CutlassRule, TurnsBladeCombatIntoCutlass) {
  const CutlassCase& c = GetParam();
  TestRecord t;
  SetText(t.record, "Service", "Marines");
  for (int i = 0; i < c.cutlass; ++i) AddSkill(t.record, "Cutlass");
  t.choices.skillAnswers = {"Dagger"};
  t.record.panel.Select("SkillRadioButton", 1);
  // The first die reads Marine table row 6; the second is the cutlass die. At level 1, 5 + 3 = 8
  // misses 9 and 6 + 3 = 9 keeps the choice; at level 2, 2 + 6 = 8 misses and 3 + 6 = 9 keeps it.
  t.dice.Queue({6, c.die});
  SkillButton_Action(t.record);
  // A kept choice asks once and is answered with Dagger; Cutlass is given without asking.
  EXPECT_EQ(t.choices.captions.size(), c.choice ? 1u : 0u);
  const std::vector<std::string> lines = LogLines(t.record);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), c.choice ? "Dagger +1" : "Cutlass +1");
}

INSTANTIATE_TEST_SUITE_P(Levels, CutlassRule,
                         ::testing::Values(CutlassCase{0, 6, false}, CutlassCase{1, 5, false},
                                           CutlassCase{1, 6, true}, CutlassCase{2, 2, false},
                                           CutlassCase{2, 3, true}));

TEST(SkillButton, SocialGainFromATableLeavesTheNobleTitle) {
  TestRecord t;
  SetText(t.record, "Service", "Army");
  SetFlag(t.record, "Officer", true);
  // Rank 7 as an officer counts as general grade and adds 3 to the Army die.
  SetCharacteristic(t.record, "Rank", 7);
  SetCharacteristic(t.record, "Social", 11);
  SetCharacteristic(t.record, "Assignment", 2);
  t.record.header.NobilityText = "Knight";
  t.record.panel.Select("SkillRadioButton", 0);
  // Die 6 + 3 for a general officer: Army row 9, "+1 Soc".
  t.dice.Queue({6});
  SkillButton_Action(t.record);
  // Social rises from 11 to 12 while NobilityText keeps Knight, and the year ends by moving
  // Assignment from 2 to 3.
  EXPECT_EQ(GetCharacteristic(t.record, "Social"), 12);
  EXPECT_EQ(t.record.header.NobilityText, "Knight");
  EXPECT_THAT(LogLines(t.record), ElementsAre("Soc +1", "Age=1", "Term 0 Assignment 3"));
}

TEST(SkillButton, AGroupChosenInTheCascadeComesAsItsMembersThenTheirLines) {
  TestRecord t;
  SetText(t.record, "Service", "Army");
  SetFlag(t.record, "Officer", true);
  SetCharacteristic(t.record, "Rank", 1);
  SetCharacteristic(t.record, "Assignment", 4);
  // Promoted is set so the test can see the end of the term clear it.
  t.record.work.Promoted = true;
  t.record.panel.Select("SkillRadioButton", 0);
  t.choices.skillAnswers = {"Pistol"};
  // Die 6 + 1 for a junior officer: Army row 7, the page's "Pistol", which is the Gun Combat
  // choice that offers the pistol group.
  t.dice.Queue({6});
  SkillButton_Action(t.record);
  EXPECT_THAT(t.choices.captions, ElementsAre("Gun Combat requires a specific Skill selection"));
  // The pistol group arrives as its two members at level 1, each logged before the Age line.
  EXPECT_THAT(GetSkills(t.record), ElementsAre("Revolver-1", "Automatic Pistol-1"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Revolver +1", "Automatic Pistol +1", "Age=1"));
  // The fourth year ends the term: the Reenlist page, Promoted cleared.
  EXPECT_EQ(t.record.panel.requestedPage, state::kReenlistPage);
  EXPECT_FALSE(t.record.work.Promoted);
}

TEST(SkillButton, ARollThatFindsNoRowAwardsNothingAndTheYearEnds) {
  TestRecord t;
  // An empty SkillTable makes any roll miss; Assignment 1 lets the year end move to Assignment 2.
  t.UseRules("CREATE TABLE SkillTable (Category TEXT, Roll INTEGER, Skill TEXT);");
  SetCharacteristic(t.record, "Assignment", 1);
  SetCharacteristic(t.record, "Education", 9);
  t.record.panel.Select("SkillRadioButton", 0);
  t.dice.Queue({3});
  SkillButton_Action(t.record);
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
  // No skill line is logged, only the age and the next assignment, and the GA page is requested.
  EXPECT_THAT(LogLines(t.record), ElementsAre("Age=1", "Term 0 Assignment 2"));
  EXPECT_EQ(t.record.panel.requestedPage, state::kGAPage);
}

TEST(SkillButton, WithoutAChosenTableRollsNothing) {
  TestRecord t;
  SkillButton_Action(t.record);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  // requestedPage stays unset, so no page change is asked for.
  EXPECT_FALSE(t.record.panel.requestedPage);
}

}  // namespace
}  // namespace halvard::career
