#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/SkillTables.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every skill table filled for rolls 1 to 11 with "<Category> <roll>", so a result names the row
// that was read. Marine is stored in capitals; Army roll 3 has a second, later row; the MOS rows
// of Infantry run 1 to 7 and come after Cavalry's and in no roll order.
std::string Fixture() {
  std::string sql = "CREATE TABLE SkillTable (Category TEXT, Roll INTEGER, Skill TEXT);\n";
  for (const char* category : {"Army", "MARINE", "NCO", "Command", "Staff", "Shipboard"}) {
    for (int roll = 1; roll <= 11; ++roll) {
      const std::string r = std::to_string(roll);
      sql += std::string("INSERT INTO SkillTable VALUES ('") + category + "', " + r + ", '" +
             category + " " + r + "');\n";
    }
  }
  sql += R"(
INSERT INTO SkillTable VALUES ('Army', 3, 'Second Army 3');
CREATE TABLE MOS (Arm TEXT, Roll INTEGER, Skill TEXT);
INSERT INTO MOS VALUES ('Cavalry', 1, 'Cavalry 1'), ('Infantry', 7, 'Infantry 7'),
  ('infantry', 1, 'Infantry 1'), ('Infantry', 2, 'Infantry 2'), ('Infantry', 10, 'Infantry 10'),
  ('Infantry', 3, 'Infantry 3'), ('Infantry', 4, 'Infantry 4'), ('Infantry', 5, 'Infantry 5'),
  ('Infantry', 6, 'Infantry 6'), ('Infantry', 2, 'Second Infantry 2');
)";
  return sql;
}

class SkillTables : public ::testing::Test {
 protected:
  SkillTables() { t.UseRules(Fixture()); }
  void SetRank(bool officer, int rank) {
    SetFlag(t.record, "Officer", officer);
    SetCharacteristic(t.record, "Rank", rank);
  }
  // Runs the lookup on one die and checks that exactly that die was rolled.
  template <class Lookup>
  std::string Roll(int face, Lookup lookup) {
    t.dice.Queue({face});
    std::string result = lookup();
    EXPECT_EQ(t.dice.Queued(), 0u) << "the die was not rolled";
    return result;
  }

  TestRecord t;
};

struct RankCase {
  const char* category;
  bool officer;
  int rank;
  int die;
  const char* row;
};

TEST_F(SkillTables, SkillTableModifierFollowsCategoryOfficerFlagAndRank) {
  const RankCase cases[] = {
      // Army and Marine: officers by grade, enlisted men never.
      {"Army", false, 9, 3, "Army 3"},
      {"Army", true, 0, 3, "Army 3"},
      {"Army", true, 1, 3, "Army 4"},
      {"Army", true, 3, 3, "Army 4"},
      {"Army", true, 4, 3, "Army 5"},
      {"Army", true, 6, 3, "Army 5"},
      {"Army", true, 7, 6, "Army 9"},
      {"Army", true, 10, 1, "Army 4"},
      {"Army", true, 11, 1, "Army 1"},
      {"Marine", true, 5, 4, "MARINE 6"},
      {"Marine", false, 5, 4, "MARINE 4"},
      // NCO: ranks 5 to 9 add 1 to 5, whatever the officer flag; 3 and 4 add nothing.
      {"NCO", false, 3, 4, "NCO 4"},
      {"NCO", false, 4, 4, "NCO 4"},
      {"NCO", false, 5, 1, "NCO 2"},
      {"NCO", false, 7, 2, "NCO 5"},
      {"NCO", false, 9, 6, "NCO 11"},
      {"NCO", true, 6, 1, "NCO 3"},
      {"NCO", false, 10, 1, "NCO 1"},
      // Command and Staff: field grade +1, general +2, by rank number alone.
      {"Command", true, 3, 2, "Command 2"},
      {"Command", true, 4, 2, "Command 3"},
      {"Command", true, 6, 2, "Command 3"},
      {"Command", true, 7, 6, "Command 8"},
      {"Command", true, 10, 6, "Command 8"},
      {"Staff", false, 5, 1, "Staff 2"},
      {"Staff", true, 8, 1, "Staff 3"},
      // Shipboard: never a modifier.
      {"Shipboard", true, 9, 5, "Shipboard 5"},
      {"Shipboard", false, 9, 5, "Shipboard 5"},
      // The category is a name: its case does not matter for the table or the modifier.
      {"army", true, 7, 6, "Army 9"},
      {"nco", false, 9, 6, "NCO 11"},
      {"STAFF", true, 7, 1, "Staff 3"},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(std::string(c.category) + (c.officer ? " officer rank " : " enlisted rank ") +
                 std::to_string(c.rank) + " die " + std::to_string(c.die));
    SetRank(c.officer, c.rank);
    EXPECT_EQ(Roll(c.die, [&] { return GetSkillTableSkill(t.record, c.category); }), c.row);
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

TEST_F(SkillTables, FirstMatchingRowWinsAndMissingRowsGiveEmptyTextSilently) {
  SetRank(false, 0);
  t.record.header.HomeTL = 11;
  EXPECT_EQ(Roll(3, [&] { return GetSkillTableSkill(t.record, "Army"); }), "Army 3");
  EXPECT_EQ(Roll(2, [&] { return GetMOSSkill(t.record, "Infantry"); }), "Infantry 2");
  EXPECT_EQ(Roll(1, [&] { return GetSkillTableSkill(t.record, "Navy"); }), "");
  EXPECT_EQ(Roll(1, [&] { return GetMOSSkill(t.record, "Commando"); }), "");
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_EQ(t.messages.beeps, 0);
}

TEST_F(SkillTables, MOSRollAddsOneFromHomeTechLevelTwelve) {
  struct Case {
    int homeTL;
    int die;
    const char* row;
  };
  const Case cases[] = {
      {11, 1, "Infantry 1"}, {11, 6, "Infantry 6"}, {7, 4, "Infantry 4"},
      {12, 1, "Infantry 2"}, {12, 6, "Infantry 7"}, {15, 3, "Infantry 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("home TL " + std::to_string(c.homeTL) + " die " + std::to_string(c.die));
    t.record.header.HomeTL = c.homeTL;
    // The arm is matched ignoring case; the row stored as "infantry" answers too.
    EXPECT_EQ(Roll(c.die, [&] { return GetMOSSkill(t.record, "INFANTRY"); }), c.row);
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(SkillTables, MOSSkillSetListsTheArmsRowsInNumericRollOrder) {
  EXPECT_THAT(GetMOSSkillSet(t.record, "Infantry"),
              ElementsAre("Infantry 1", "Infantry 2", "Second Infantry 2", "Infantry 3",
                          "Infantry 4", "Infantry 5", "Infantry 6", "Infantry 7", "Infantry 10"));
  EXPECT_THAT(GetMOSSkillSet(t.record, "cavalry"), ElementsAre("Cavalry 1"));
  EXPECT_THAT(GetMOSSkillSet(t.record, "Commando"), IsEmpty());
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(SkillTables, MissingRulesDatabaseShowsTheErrorOncePerCallAndGivesNothing) {
  t.UseMissingRules();
  SetRank(true, 7);
  const char* error = "Database Error: 14\n\nunable to open database file";

  EXPECT_EQ(Roll(6, [&] { return GetSkillTableSkill(t.record, "Army"); }), "");
  EXPECT_THAT(t.messages.shown, ElementsAre(error));
  EXPECT_EQ(Roll(6, [&] { return GetMOSSkill(t.record, "Infantry"); }), "");
  EXPECT_THAT(t.messages.shown, ElementsAre(error, error));
  EXPECT_THAT(GetMOSSkillSet(t.record, "Infantry"), IsEmpty());
  EXPECT_THAT(t.messages.shown, ElementsAre(error, error, error));
  EXPECT_EQ(t.messages.beeps, 3);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

}  // namespace
}  // namespace halvard::career
