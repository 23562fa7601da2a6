/*
 * Tests the career lookups that roll scripted dice against tables of a small SQL rules database
 * loaded by the fixture. They check the rows chosen, the targets and modifiers applied, and the
 * neutral results and error messages when the database cannot be opened. As the cases show, keys
 * match in any letter case, the first stored of duplicate rows answers, and a missing row counts
 * as target 0. Every lookup runs through Roll, which feeds the faces to t.dice and fails the test
 * when any face is left over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "rules/AssignmentLookups.h"
#include "state/StoreValues.h"

namespace halvard::rules {
namespace {

using test::TestRecord;

// A small rules database that shows each rule: duplicate keys (the first stored wins), keys in
// other letter cases, negative and zero targets.
constexpr const char* kFixture = R"(
CREATE TABLE GATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO GATable VALUES ('Artillery', 0, 'Command'), ('artillery', 3, 'Staff'),
  ('Artillery', 3, 'Second Staff'), ('Artillery', 7, 'Special');
CREATE TABLE UATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO UATable VALUES ('infantry', 7, 'Raid'), ('Infantry', 7, 'Garrison');
CREATE TABLE SATable (Rank TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO SATable VALUES ('Officer', 1, 'O1'), ('Officer', 6, 'O6'), ('Officer', 7, 'O7'),
  ('Enlisted', 6, 'E6'), ('Enlisted', 7, 'E7');
CREATE TABLE Survival (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Survival VALUES ('Infantry', 'Raid', 8), ('Infantry', 'Raid', 3), ('Cavalry', 'Raid', 0);
CREATE TABLE Decoration (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Decoration VALUES ('Infantry', 'raid', 8), ('Cavalry', 'Raid', 6), ('Support', 'Raid', 0);
CREATE TABLE Promotion (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Promotion VALUES ('Infantry', 'Raid', -7), ('Support', 'Raid', 9), ('Cavalry', 'Raid', 0),
  ('Commando', 'Raid', 9);
CREATE TABLE Skill (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Skill VALUES ('Infantry', 'Raid', 7), ('Support', 'Raid', 0);
CREATE TABLE MOS (Arm TEXT, Roll INTEGER, Skill TEXT);
INSERT INTO MOS VALUES ('Infantry', 1, 'Gun Combat'), ('Infantry', 2, 'Recon'),
  ('Artillery', 1, 'FA Gunnery'), ('Cavalry', 1, 'Heavy Weapons');
)";

class AssignmentLookups : public ::testing::Test {
 protected:
  // Each test gets a fresh TestRecord with the fixture loaded. UAssignment is set to "Raid"
  // because the Survival, Decoration, Promotion and Skill rows are all for Raid, while the lookups
  // take only the arm.
  AssignmentLookups() {
    t.UseRules(kFixture);
    t.record.work.UAssignment = "Raid";
  }
  void Set(const char* row, int value) { SetCharacteristic(t.record, row, value); }
  void SetOfficer(bool officer) { SetFlag(t.record, "Officer", officer); }
  void SetService(const char* service) { SetText(t.record, "Service", service); }
  // A skill's level is the number of its entries in the list, so level 0 adds nothing.
  void Skill(const std::string& name, int level) {
    for (int i = 0; i < level; ++i) t.record.store.AddToList(store::kSkillsList, name);
  }
  // Runs the lookup on the faces and checks they were all used, and no more.
  template <class Lookup>
  auto Roll(std::vector<int> faces, Lookup lookup) {
    t.dice.Queue(faces);
    auto result = lookup();
    // A face left over means the lookup rolled fewer dice than the case scripted.
    EXPECT_EQ(t.dice.Queued(), 0u) << "a die was left unrolled";
    return result;
  }

  TestRecord t;
};

TEST_F(AssignmentLookups, GeneralAssignmentAddsTheModifierOnceThenClearsIt) {
  state::Record& r = t.record;
  // A modifier of -1 on a roll of 1 gives 0, the 'Command' row.
  r.work.GADM = -1;
  EXPECT_EQ(Roll({1}, [&] { return GetGA(r, "Artillery"); }), "Command");
  // The modifier is cleared after one use.
  EXPECT_EQ(r.work.GADM, 0);
  r.work.GADM = 1;
  // 6+1=7 gives 'Special', and "ARTILLERY" matches rows stored as 'Artillery'.
  EXPECT_EQ(Roll({6}, [&] { return GetGA(r, "ARTILLERY"); }), "Special");
  EXPECT_EQ(r.work.GADM, 0);
  // No modifier now; of two rows for roll 3 the first stored answers.
  EXPECT_EQ(Roll({3}, [&] { return GetGA(r, "Artillery"); }), "Staff");
  // Roll 2 has no Artillery row and Cavalry has no rows at all; both give an empty assignment
  // without showing a message.
  EXPECT_EQ(Roll({2}, [&] { return GetGA(r, "Artillery"); }), "");
  EXPECT_EQ(Roll({2}, [&] { return GetGA(r, "Cavalry"); }), "");
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(AssignmentLookups, UnitAssignmentRollsTwoDice) {
  // The two dice are summed: 3+4=7 matches both 'infantry' and 'Infantry', and 'Raid', the first
  // stored, answers; 3+3=6 has no row.
  EXPECT_EQ(Roll({3, 4}, [&] { return GetUA(t.record, "Infantry"); }), "Raid");
  EXPECT_EQ(Roll({3, 3}, [&] { return GetUA(t.record, "Infantry"); }), "");
}

TEST_F(AssignmentLookups, SpecialAssignmentModifierBySpeciesOfCharacter) {
  struct Case {
    bool officer;
    const char* service;
    int endurance, education, die;
    const char* expected;
  };
  // An enlisted Army soldier gets +1 with Endurance 7 (a die of 6 reads E7) but not with 6. An
  // enlisted Marine gets +1 with Education 7 but not 6, whatever his Endurance. Officers get no
  // modifier. The service name matches in any letter case.
  const Case cases[] = {
      {false, "Army", 7, 2, 6, "E7"},    {false, "Army", 6, 9, 6, "E6"},
      {false, "Marines", 9, 7, 6, "E7"}, {false, "Marines", 7, 6, 6, "E6"},
      {false, "marines", 2, 7, 6, "E7"}, {true, "Army", 9, 9, 6, "O6"},
      {true, "Marines", 9, 9, 1, "O1"},
  };
  // Settings carry over from case to case, so each case sets all four values.
  for (const Case& c : cases) {
    SetOfficer(c.officer);
    SetService(c.service);
    Set("Endurance", c.endurance);
    Set("Education", c.education);
    EXPECT_EQ(Roll({c.die}, [&] { return GetSa(t.record); }), c.expected)
        << c.service << " officer=" << c.officer;
  }
}

TEST_F(AssignmentLookups, SurvivalOnBelowAndAboveTheTarget) {
  struct Case {
    const char* arm;
    int specialtyLevel;  // of "Carbine", a gun; the Infantry specialty is Gun Combat
    std::vector<int> faces;
    int expected;
  };
  // Infantry's target is 8, from the first of its two rows: totals of 2 and 7 give 0, exactly 8
  // gives -1, and 9 and 12 give 1. Carbine at level 2 turns a 7 into -1, while at level 1 the 7
  // still gives 0; at level 3 a total of 8 gives 1. Cavalry's target of 0 gives 1 even on a 2.
  const Case cases[] = {
      {"Infantry", 0, {1, 1}, 0},  {"Infantry", 0, {3, 4}, 0}, {"Infantry", 0, {4, 4}, -1},
      {"Infantry", 0, {4, 5}, 1},  {"Infantry", 0, {6, 6}, 1}, {"Infantry", 1, {3, 4}, 0},
      {"Infantry", 2, {3, 4}, -1}, {"Infantry", 3, {4, 4}, 1}, {"Cavalry", 0, {1, 1}, 1},
      {"Support", 0, {1, 1}, 1},  // no row: target 0
  };
  for (const Case& c : cases) {
    // Cleared for each case so skill levels do not pile up across cases.
    t.record.store.DeleteAll(store::kSkillsList);
    Skill("Carbine", c.specialtyLevel);
    EXPECT_EQ(Roll(c.faces, [&] { return GetSurvival(t.record, c.arm); }), c.expected)
        << c.arm << " level " << c.specialtyLevel << " dice " << c.faces[0] << "+" << c.faces[1];
  }
}

TEST_F(AssignmentLookups, DecorationGradesAtTheTargetPlusThreeAndPlusSix) {
  // Infantry matches its 'raid' row in any letter case, giving target 8: 7 gives 0, 8 and 10 grade
  // 1, and 11 and 12 grade 2 (8+3). Cavalry has target 6: 6 gives 1, 9 and 11 grade 2 (6+3), and
  // 12 grade 3 (6+6). A target of 0 (Support) and no row at all (Marine) both give 0 even on 12.
  const std::tuple<const char*, int, int, int> cases[] = {
      // arm (target), die, die, grade
      {"Infantry", 3, 4, 0}, {"Infantry", 4, 4, 1}, {"Infantry", 5, 5, 1}, {"Infantry", 5, 6, 2},
      {"Infantry", 6, 6, 2}, {"Cavalry", 6, 6, 3},  {"Cavalry", 5, 6, 2},  {"Cavalry", 4, 5, 2},
      {"Cavalry", 3, 3, 1},  {"Support", 6, 6, 0},  {"Marine", 6, 6, 0},
  };
  for (const auto& [arm, a, b, grade] : cases) {
    EXPECT_EQ(Roll({a, b}, [&] { return GetDecoration(t.record, arm); }), grade)
        << arm << " " << a << "+" << b;
  }
}

TEST_F(AssignmentLookups, PromotionTargetsAndModifiers) {
  // A negative target: officers get nothing and roll nothing.
  SetOfficer(true);
  // Rolling with no faces also checks that nothing is rolled.
  EXPECT_FALSE(Roll({}, [&] { return GetPromotion(t.record, "Infantry"); }));
  // Enlisted men roll against its absolute value, +1 for Education 7+ in the Infantry.
  SetOfficer(false);
  Set("Education", 6);
  // The target is 7: 3+3=6 fails with Education 6, but Education 7 adds one and the same 6 passes.
  EXPECT_FALSE(Roll({3, 3}, [&] { return GetPromotion(t.record, "Infantry"); }));
  EXPECT_TRUE(Roll({3, 4}, [&] { return GetPromotion(t.record, "Infantry"); }));
  Set("Education", 7);
  EXPECT_TRUE(Roll({3, 3}, [&] { return GetPromotion(t.record, "Infantry"); }));
  // Support: +1 for Intelligence 8+, +1 more for an academy graduate.
  SetOfficer(true);
  Set("Intelligence", 8);
  SetFlag(t.record, "Academy", true);
  // 7+1+1 reaches the target of 9; 6+2=8 does not.
  EXPECT_TRUE(Roll({3, 4}, [&] { return GetPromotion(t.record, "Support"); }));
  EXPECT_FALSE(Roll({3, 3}, [&] { return GetPromotion(t.record, "Support"); }));
  // Commando: Endurance 8+ counts, Education does not.
  SetFlag(t.record, "Academy", false);
  Set("Endurance", 7);
  // Education 7 is still set, yet 4+4=8 fails until Endurance 8 adds one.
  EXPECT_FALSE(Roll({4, 4}, [&] { return GetPromotion(t.record, "Commando"); }));
  Set("Endurance", 8);
  EXPECT_TRUE(Roll({4, 4}, [&] { return GetPromotion(t.record, "Commando"); }));
  // Target 0, and no row at all: always promoted.
  EXPECT_TRUE(Roll({1, 1}, [&] { return GetPromotion(t.record, "Cavalry"); }));
  EXPECT_TRUE(Roll({1, 1}, [&] { return GetPromotion(t.record, "Marine"); }));
}

TEST_F(AssignmentLookups, ExtraSkillRollNeedsATarget) {
  // Target 7 needs a total of 7; a target of 0 or no row gives false without rolling.
  EXPECT_TRUE(Roll({3, 4}, [&] { return GetSkill(t.record, "Infantry"); }));
  EXPECT_FALSE(Roll({3, 3}, [&] { return GetSkill(t.record, "Infantry"); }));
  EXPECT_FALSE(Roll({}, [&] { return GetSkill(t.record, "Support"); }));
  EXPECT_FALSE(Roll({}, [&] { return GetSkill(t.record, "Marine"); }));
}

TEST_F(AssignmentLookups, SpecialtyAtLevelTwoMapsWeaponsToTheirCascade) {
  const std::tuple<const char*, const char*, int, bool> cases[] = {
      {"Infantry", "Carbine", 2, true},
      {"Infantry", "Carbine", 1, false},
      {"Infantry", "Light Machine Gun", 2, true},  // a gun first, then a heavy weapon
      {"Cavalry", "Light Machine Gun", 2, false},
      {"Cavalry", "Mortar", 2, true},
      {"Artillery", "howitzer", 3, true},
      {"Infantry", "recon", 2, true},  // a skill the table names itself
      {"Artillery", "Recon", 2, false},
  };
  // Each case holds Rifle-1 plus one other skill. The answer is true only when that skill reaches
  // level 2 and it, or the cascade it maps to, is named in the arm's MOS table. Carbine and Light
  // Machine Gun count as Gun Combat for Infantry. Light Machine Gun does not count as Cavalry's
  // Heavy Weapons, but Mortar does. Howitzer counts for Artillery, whose only MOS row is FA
  // Gunnery. Recon counts for Infantry, which lists it, but not for Artillery.
  for (const auto& [arm, skill, level, expected] : cases) {
    t.record.store.DeleteAll(store::kSkillsList);
    // A level-1 Rifle stays below 2, so on its own it never makes a case true.
    Skill("Rifle", 1);
    Skill(skill, level);
    EXPECT_EQ(MOSSkillLevel2(t.record, arm), expected) << arm << " " << skill << "-" << level;
  }
}

TEST_F(AssignmentLookups, AnUnreadableRulesDatabaseGivesNeutralValuesWithTheMessage) {
  t.UseMissingRules();
  // Set so the test can show the modifier is cleared even when the lookup cannot read its table.
  t.record.work.GADM = 1;
  Skill("Carbine", 2);
  EXPECT_EQ(Roll({3}, [&] { return GetGA(t.record, "Artillery"); }), "");
  EXPECT_EQ(t.record.work.GADM, 0);
  EXPECT_EQ(Roll({3, 4}, [&] { return GetUA(t.record, "Infantry"); }), "");
  EXPECT_EQ(Roll({3}, [&] { return GetSa(t.record); }), "");
  // Without tables, survival gives 1, decoration 0, promotion true and the extra skill roll false,
  // the same results as a missing row; promotion still rolls its two dice.
  EXPECT_EQ(Roll({1, 1}, [&] { return GetSurvival(t.record, "Infantry"); }), 1);
  EXPECT_EQ(Roll({6, 6}, [&] { return GetDecoration(t.record, "Infantry"); }), 0);
  EXPECT_TRUE(Roll({1, 1}, [&] { return GetPromotion(t.record, "Infantry"); }));
  EXPECT_FALSE(Roll({}, [&] { return GetSkill(t.record, "Infantry"); }));
  // One message per database opening: survival also reads the specialty table.
  EXPECT_EQ(t.messages.shown.size(), 8u);
  // Each message comes with one beep.
  EXPECT_EQ(t.messages.beeps, 8);
  for (const std::string& text : t.messages.shown) {
    EXPECT_EQ(text, "Database Error: 14\n\nunable to open database file");
  }
}

}  // namespace
}  // namespace halvard::rules
