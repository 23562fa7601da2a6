/*
 * Exercises a year of service end to end through DoAssignment and the page button actions, on
 * TestRecord characters whose dice are queued in advance. Each test builds a character with
 * Serving and queues exactly the rolls the year should use. It runs the action, then checks that
 * no die is left over and inspects the log, skills, special-assignment list and the page the panel
 * asks for next. The aide tests chain calls: DoAssignment leaves the Aide or Reenlist page
 * requested, and AideButton_Action or ReenlistButton_Action must run before the next DoAssignment,
 * with the choice carried in the work fields between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/Assignment.h"
#include "career/CrossTraining.h"
#include "career/Reenlistment.h"
#include "career/SkillList.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Sets a numbered attribute by calling SetCharacteristic directly, so the Serving setup reads as a
// list of numbers.
void SetNumber(state::Record& record, const std::string& attribute, int value) {
  SetCharacteristic(record, attribute, value);
}

// An Army Infantry character of the given type and rank in year 1 of term 1, Education 7.
void Serving(state::Record& record, bool officer, int rank) {
  // Service and Arm are written both as stored text and into the header fields, so the stored
  // values and the header agree.
  SetText(record, "Service", "Army");
  SetText(record, "Arm", "Infantry");
  record.header.ServiceText = "Army";
  record.header.ArmText = "Infantry";
  // The character's own arm starts the cross-training set, which is why the Commando School tests
  // expect "Infantry" before "Commando".
  state::AddXT(record, "Infantry");
  SetFlag(record, "Officer", officer);
  SetNumber(record, "Rank", rank);
  SetNumber(record, "Education", 7);
  SetNumber(record, "Age", 20);
  SetNumber(record, "Term", 1);
  // Assignment is the year within the term: 1 here, so a finished year logs "Term 1 Assignment 2",
  // while AideInTheLastYear sets 4 to reach the term's last year.
  SetNumber(record, "Assignment", 1);
}

// Returns the tail of lines from index from, clamped to the size so that a start past the end
// gives an empty vector instead of an invalid iterator; for example 3 lines with from 5 give {}.
std::vector<std::string> Lines(const std::vector<std::string>& lines, std::size_t from) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

// One row of the promotion table: rolls says whether the test queues the succeeding 6,6 promotion
// roll, and rankAfter and promotedAfter are the Rank and work.Promoted expected afterwards.
struct PromotionCase {
  const char* name;
  bool officer;
  int rank;
  bool promotedThisTerm;
  bool rolls;  // whether the promotion roll is made
  int rankAfter;
  bool promotedAfter;
};

class YearlyPromotion : public ::testing::TestWithParam<PromotionCase> {};

// A unit year (Command, Police Action, survived, no decoration, no skill roll) whose promotion
// roll, when made, succeeds (6+6).
TEST_P(YearlyPromotion, FollowsRankTypeAndTerm) {
  const PromotionCase& c = GetParam();
  TestRecord t;
  Serving(t.record, c.officer, c.rank);
  t.record.work.Promoted = c.promotedThisTerm;
  // The fixed dice come before and after the optional 6,6, so the Queued() check below fails if
  // the year makes the promotion roll while it is queued but not expected, or skips it while
  // queued.
  t.dice.Queue({1, 2, 2, 6, 6, 1, 1});
  if (c.rolls) t.dice.Queue({6, 6});
  t.dice.Queue({1, 1});
  DoAssignment(t.record);
  EXPECT_EQ(t.dice.Queued(), 0u);
  EXPECT_EQ(GetCharacteristic(t.record, "Rank"), c.rankAfter);
  EXPECT_EQ(t.record.work.Promoted, c.promotedAfter);
  // Once the year is done, officers are sent on to the GA page and enlisted characters to the
  // Assignment page.
  EXPECT_EQ(t.record.panel.requestedPage, c.officer ? state::kGAPage : state::kAssignmentPage);
}

// Enlisted characters roll every year even when already promoted (3 to 4), while an officer
// promoted this term makes no roll at all; rank 9 enlisted and rank 10 officers still roll but
// stay where they are, leaving Promoted false.
INSTANTIATE_TEST_SUITE_P(
    Cases, YearlyPromotion,
    ::testing::Values(PromotionCase{"EnlistedEveryYear", false, 3, true, true, 4, true},
                      PromotionCase{"EnlistedTopRank", false, 9, false, true, 9, false},
                      PromotionCase{"OfficerOncePerTerm", true, 3, false, true, 4, true},
                      PromotionCase{"OfficerAlreadyPromoted", true, 3, true, false, 3, true},
                      PromotionCase{"OfficerTopRank", true, 10, false, true, 10, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Resolves the special assignment as the aide's choice would name it, so that any name can be
// tried; the year then ends as every special assignment's does.
void Special(TestRecord& t, const std::string& assignment) {
  // Aide set with GAssignment "Special" makes DoAssignment take SAssignment as the assignment
  // itself, with no table roll to pick it.
  t.record.work.Aide = true;
  t.record.work.GAssignment = "Special";
  t.record.work.SAssignment = assignment;
  DoAssignment(t.record);
}

struct SpecialCase {
  const char* name;
  const char* assignment;
  std::vector<std::string> levelTwo;  // skills raised to level 2 beforehand
  // The rolls the special assignment consumes, empty where it needs none.
  std::vector<int> dice;
  std::vector<std::string> log;  // the lines before the year end's age line
  // The expected skill list in order, level suffixed after a dash.
  std::vector<std::string> skills;
};

class SpecialAssignments : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialAssignments, TeachOrMakeInstructors) {
  const SpecialCase& c = GetParam();
  TestRecord t;
  Serving(t.record, false, 2);
  // Adding a skill twice brings it to level 2; for a school that teaches it this makes the
  // character an instructor, who logs "as instructor", gains only Instruction and uses no dice.
  for (const std::string& skill : c.levelTwo) {
    AddSkill(t.record, skill);
    AddSkill(t.record, skill);
  }
  t.dice.Queue(c.dice);
  Special(t, c.assignment);
  EXPECT_EQ(t.dice.Queued(), 0u);
  // Every year ends by logging the new age and the next term and assignment position, so those two
  // lines always follow the case's own.
  std::vector<std::string> expected = c.log;
  expected.push_back("Age=21");
  expected.push_back("Term 1 Assignment 2");
  EXPECT_THAT(LogLines(t.record), ElementsAreArray(expected));
  EXPECT_THAT(GetSkills(t.record), ElementsAreArray(c.skills));
  // The year is listed with the suffix -1, even for a name the code does not recognise.
  EXPECT_THAT(state::GetSAs(t.record), ElementsAre(std::string(c.assignment) + "-1"));
  // Resolving the special assignment uses up the aide's choice, so Aide is cleared.
  EXPECT_FALSE(t.record.work.Aide);
}

// Besides skill gains, the cases cover Staff College gaining nothing on three failed rolls,
// Recruiting granted without any roll, and an unknown name logged as a bad special assignment with
// nothing gained.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialAssignments,
    ::testing::Values(
        SpecialCase{"SpecialistSchoolRollOf3",
                    "Specialist School",
                    {},
                    {3},
                    {"Assigned to Specialist School", "Communications +1"},
                    {"Communications-1"}},
        SpecialCase{"SpecialistSchoolInstructor",
                    "Specialist School",
                    {"Computer"},
                    {},
                    {"Assigned to Specialist School as instructor", "Instruction +1"},
                    {"Computer-2", "Instruction-1"}},
        SpecialCase{"StaffCollegeAllRollsFailed",
                    "Staff College",
                    {},
                    {3, 3, 3},
                    {"Assigned to Staff College"},
                    {}},
        SpecialCase{"StaffCollegeInstructor",
                    "Staff College",
                    {"Computer"},
                    {},
                    {"Assigned to Staff College as instructor", "Instruction +1"},
                    {"Computer-2", "Instruction-1"}},
        SpecialCase{"IntelligenceSchoolOn4",
                    "Intelligence School",
                    {},
                    {4, 3, 6, 1},
                    {"Assigned to Intelligence School", "Bribery +1", "Interrogation +1"},
                    {"Bribery-1", "Interrogation-1"}},
        SpecialCase{"CommandCollegeOn4",
                    "Command College",
                    {},
                    {1, 5, 4},
                    {"Assigned to Command College", "Recon +1", "Tactics +1"},
                    {"Recon-1", "Tactics-1"}},
        SpecialCase{"ProtectedForcesOn3",
                    "Protected Forces Training",
                    {},
                    {3, 2},
                    {"Assigned to Protected Forces Training", "Vacc Suit +1"},
                    {"Vacc Suit-1"}},
        SpecialCase{"ProtectedForcesInstructor",
                    "Protected Forces Training",
                    {"Zero-G Combat"},
                    {},
                    {"Assigned to Protected Forces Training as instructor", "Instruction +1"},
                    {"Zero-G Combat-2", "Instruction-1"}},
        SpecialCase{"RecruitingWithoutARoll",
                    "Recruiting",
                    {},
                    {},
                    {"Assigned to Recruiting", "Recruiting +1"},
                    {"Recruiting-1"}},
        SpecialCase{"UnknownName",
                    "Parachute School",
                    {},
                    {},
                    {"Bad Special Assignment: Parachute School"},
                    {}}),
    [](const auto& c) { return std::string(c.param.name); });

// Commando School teaches no skill here; the school's effect shows only as Commando joining the
// cross-training set after the own arm.
TEST(CommandoSchool, CrossTrainsInCommandoWithoutASkillLearnt) {
  TestRecord t;
  Serving(t.record, false, 2);
  t.dice.Queue({4, 4, 4, 4, 4, 4, 4, 4});
  Special(t, "Commando School");
  EXPECT_THAT(LogLines(t.record),
              ElementsAre("Assigned to Commando School", "Age=21", "Term 1 Assignment 2"));
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
  EXPECT_THAT(state::GetXTSet(t.record), ElementsAre("Infantry", "Commando"));
}

// A level-2 Demolition makes the character an instructor, who gains Instruction and is still
// cross-trained in Commando; Lines from 0 is the whole log.
TEST(CommandoSchool, AnInstructorIsCrossTrainedAllTheSame) {
  TestRecord t;
  Serving(t.record, false, 2);
  AddSkill(t.record, "Demolition");
  AddSkill(t.record, "Demolition");
  Special(t, "Commando School");
  EXPECT_THAT(Lines(LogLines(t.record), 0),
              ElementsAre("Assigned to Commando School as instructor", "Instruction +1", "Age=21",
                          "Term 1 Assignment 2"));
  EXPECT_THAT(state::GetXTSet(t.record), ElementsAre("Infantry", "Commando"));
}

TEST(OfficerCandidateSchool, CommissionsASergeantAsSecondLieutenant) {
  TestRecord t;
  Serving(t.record, false, 5);
  // The title set here is expected to be replaced by the commissioning title below.
  t.record.header.RankText = "Sergeant";
  // Command 5 +1 (rank 5) = 6 Tactics; Staff 1 +1 = 2 Forward Observer; Infantry specialty
  // 2 +1 (home TL 15) = 3 Recon.
  t.dice.Queue({5, 1, 2});
  Special(t, "OCS");
  EXPECT_THAT(LogLines(t.record),
              ElementsAre("Assigned to OCS", "Tactics +1", "Forward Observer +1", "Recon +1",
                          "Promoted to Second Lieutenant", "Age=21", "Term 1 Assignment 2"));
  // OCS turns an enlisted rank 5 into an officer of rank 1.
  EXPECT_TRUE(GetFlag(t.record, "Officer"));
  EXPECT_EQ(GetCharacteristic(t.record, "Rank"), 1);
  EXPECT_EQ(t.record.header.RankText, "Second Lieutenant");
  // Promoted for this term: the officer's GA page follows, and no promotion roll this term.
  EXPECT_TRUE(t.record.work.Promoted);
  EXPECT_EQ(t.record.panel.requestedPage, state::kGAPage);
}

// The Military Attache post raises Social from 10 to 11, which gives the noble title Knight; it
// promotes an enlisted rank 9 to 10 but leaves an officer at rank 10 unpromoted.
TEST(MilitaryAttache, RaisesSocialStandingAndPromotesBelowRank10) {
  struct Case {
    bool officer;
    int rank;
    int rankAfter;
    bool promoted;
  };
  for (const Case& c : {Case{false, 9, 10, true}, Case{true, 10, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.rank));
    TestRecord t;
    Serving(t.record, c.officer, c.rank);
    SetNumber(t.record, "Social", 10);
    t.dice.Queue({4});
    Special(t, "Military Attache/Aide");
    EXPECT_EQ(GetCharacteristic(t.record, "Social"), 11);
    EXPECT_EQ(t.record.header.NobilityText, "Knight");
    EXPECT_EQ(GetCharacteristic(t.record, "Rank"), c.rankAfter);
    EXPECT_EQ(t.record.work.Promoted, c.promoted);
    // The list records the post as "Military Attache", not the full "Military Attache/Aide" name
    // it was chosen by.
    EXPECT_THAT(state::GetSAs(t.record), ElementsAre("Military Attache-1"));
    if (c.promoted) {
      EXPECT_THAT(
          LogLines(t.record),
          ElementsAre("Assigned to Military Attache", "Soc +1", "Noble Title=Knight",
                      "Promoted to Command Sergeant Major", "Age=21", "Term 1 Assignment 2"));
    }
  }
}

// A cross-training year stops at the XT page after one log line: nothing is listed and Age is
// unchanged, because XTButton_Action finishes the year once an arm is chosen.
TEST(CrossTrainingYear, WaitsOnTheXTPageUnlistedAndUnaged) {
  TestRecord t;
  Serving(t.record, false, 2);
  Special(t, "Cross Training");
  EXPECT_THAT(LogLines(t.record), ElementsAre("Assigned to Cross Training"));
  EXPECT_THAT(state::GetSAs(t.record), IsEmpty());
  EXPECT_EQ(GetCharacteristic(t.record, "Age"), 20);
  EXPECT_EQ(t.record.panel.requestedPage, state::kXTPage);
}

// Rules in which an enlisted man's special assignment is always the attache's or aide's post.
constexpr const char* kEnlistedAideRules = R"(
CREATE TABLE GATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO GATable VALUES ('Infantry', 1, 'Command'), ('Infantry', 2, 'Staff'),
  ('Infantry', 6, 'Special');
CREATE TABLE UATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO UATable VALUES ('Infantry', 7, 'Training');
CREATE TABLE SATable (Rank TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO SATable VALUES ('Enlisted', 1, 'Military Attache/Aide'),
  ('Enlisted', 2, 'Military Attache/Aide');
CREATE TABLE Survival (Arm TEXT, Assignment TEXT, Roll INTEGER);
CREATE TABLE Decoration (Arm TEXT, Assignment TEXT, Roll INTEGER);
CREATE TABLE Promotion (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Promotion VALUES ('Infantry', 'Training', -13);
CREATE TABLE Skill (Arm TEXT, Assignment TEXT, Roll INTEGER);
CREATE TABLE MOS (Arm TEXT, Roll INTEGER, Skill TEXT);
CREATE TABLE Nobility (Social INTEGER, Male TEXT, Female TEXT);
CREATE TABLE Ranks (Type TEXT, Rank INTEGER, Title TEXT);
)";

// An enlisted aide who chooses a unit post serves it and is an aide no longer: the year after
// rolls its general assignment again.
TEST(EnlistedAide, AUnitPostChosenOnTheAidePageEndsTheAidesChoices) {
  TestRecord t;
  // UseRules replaces the rules data with the tables above: general rolls 1, 2 and 6 give Command,
  // Staff and Special, enlisted special rolls 1 and 2 both give Military Attache/Aide, Training is
  // the only unit assignment, and the survival and decoration tables are empty.
  t.UseRules(kEnlistedAideRules);
  Serving(t.record, false, 2);
  // Special (6), the post (1 +0: End 0), the aide (5).
  t.dice.Queue({6, 1, 5});
  DoAssignment(t.record);
  // The aide post leaves the character's next assignment open, so the year stops on the Aide page.
  ASSERT_TRUE(t.record.work.Aide);
  ASSERT_EQ(t.record.panel.requestedPage, state::kAidePage);

  // Option 1 of the Aide page is Staff, as the AideButton test in the cross-training tests lists.
  t.record.panel.Select("AideRadioButton", 1);
  AideButton_Action(t.record);
  EXPECT_EQ(t.record.work.GAssignment, "Staff");
  EXPECT_EQ(t.record.panel.requestedPage, state::kAssignmentPage);
  // The Staff year: no general assignment roll; Training (3+4); survival and decoration
  // (no targets); the promotion roll fails.
  t.dice.Queue({3, 4, 1, 1, 1, 1, 1, 1});
  DoAssignment(t.record);
  EXPECT_EQ(t.dice.Queued(), 0u);
  // Serving the chosen Staff post ends the aide's choices.
  EXPECT_FALSE(t.record.work.Aide);

  // The next year rolls its general assignment: 1, Command.
  t.dice.Queue({1, 3, 4, 1, 1, 1, 1, 1, 1});
  DoAssignment(t.record);
  EXPECT_EQ(t.dice.Queued(), 0u);
  // A roll of 1 in this table is Command, which shows the general assignment was rolled again
  // rather than chosen.
  EXPECT_EQ(t.record.work.GAssignment, "Command");
}

// An aide's post in the last year of a term: the Reenlist page comes first, and the aide
// chooses his next assignment when the next term begins.
TEST(AideInTheLastYear, ChoosesAtTheStartOfTheNextTerm) {
  TestRecord t;
  t.UseRules(kEnlistedAideRules);
  Serving(t.record, false, 2);
  // Assignment 4 is the last year of the term, so the Reenlist page is requested ahead of the
  // aide's choice.
  SetNumber(t.record, "Assignment", 4);
  t.dice.Queue({6, 1, 5});
  DoAssignment(t.record);
  EXPECT_EQ(t.record.panel.requestedPage, state::kReenlistPage);
  EXPECT_TRUE(t.record.work.Aide);

  // Reenlisting with the 4,4 moves the character into term 2, and the pending aide choice then
  // brings up the Aide page.
  t.record.panel.Select("ReenlistRadioButton", 0);
  t.dice.Queue({4, 4});
  ReenlistButton_Action(t.record);
  EXPECT_EQ(GetCharacteristic(t.record, "Term"), 2);
  EXPECT_EQ(t.record.panel.requestedPage, state::kAidePage);

  // Reached through the Arm or GA page instead, the year waits for the choice all the same,
  // and a GA page's modifier serves no roll.
  t.record.work.GADM = 1;
  DoAssignment(t.record);
  EXPECT_EQ(t.record.panel.requestedPage, state::kAidePage);
  // The GA modifier is reset to 0 although no general assignment roll used it.
  EXPECT_EQ(t.record.work.GADM, 0);
  EXPECT_THAT(LogLines(t.record), Not(Contains("Assigned to active duty unit")));

  // Option 6 is Recruiting, a special assignment that needs no roll, so the following DoAssignment
  // logs it directly.
  t.record.panel.Select("AideRadioButton", 6);
  AideButton_Action(t.record);
  DoAssignment(t.record);
  EXPECT_THAT(LogLines(t.record), Contains("Assigned to Recruiting"));
  EXPECT_FALSE(t.record.work.Aide);
}

}  // namespace
}  // namespace halvard::career
