/*
 * Tests the lookups that read the Skills and Guns tables of the rules database, together with the
 * compiled-in cascade sets and weapon groups. The CascadeSkills fixture loads kFixture in its
 * constructor, so every TEST_F starts from those rows, while the plain TESTs use compiled-in data
 * only. The cases show name matching that ignores letter case, duplicate names that answer with
 * their first row, and lists kept in table order. A missing database makes each lookup show one
 * error message, beep once and return empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/CascadeSkills.h"

namespace halvard::career {
namespace {

using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Blades at several tech levels and with "Blade Combat" in other letter cases; "Bayonet" is both
// a blade and a gun; "Rifle" both a gun skill and a gun; names and guns stored twice, so the
// first row shows; guns of a group out of name order.
constexpr const char* kFixture = R"(
CREATE TABLE Skills (Name TEXT, Description TEXT, Special TEXT, TLLow INTEGER, TLHigh INTEGER);
INSERT INTO Skills VALUES
  ('Dagger', 'A knife.', 'Blade Combat', 0, 15),
  ('Rifle', 'Rifle skill.', 'Gun Combat', 5, 15),
  ('Foil', 'A light sword.', 'blade combat', 3, 15),
  ('Brawling', 'Fists.', '', 0, 15),
  ('Bayonet', 'Blade on a rifle.', 'Blade Combat', 4, 15),
  ('Cutlass', 'A heavy sword.', 'BLADE COMBAT', 13, 15),
  ('dagger', 'A second dagger.', 'Blade Combat', 0, 15);
CREATE TABLE Guns (Gun TEXT, Skill TEXT, Description TEXT);
INSERT INTO Guns VALUES
  ('Gauss Rifle', 'Combat Rifleman', 'Fires steel needles.'),
  ('Revolver', 'Pistol', 'Six shots.'),
  ('Assault Rifle', 'COMBAT RIFLEMAN', 'Selective fire.'),
  ('Submachinegun', 'Submachinegun', 'Bursts.'),
  ('Rifle', 'combat rifleman', 'A long gun.'),
  ('Bayonet', 'Combat Rifleman', 'Gun row of the bayonet.'),
  ('revolver', 'Auto Weapons', 'A second revolver.');
)";

class CascadeSkills : public ::testing::Test {
 protected:
  CascadeSkills() { t.UseRules(kFixture); }

  TestRecord t;
};

TEST(CascadeNames, EachSetReactsOnlyToItsOwnCascadeNamesIgnoringCase) {
  struct Case {
    const char* name;
    bool full, command, mos;
  };
  // Blade Combat belongs only to the full set, and FA Gunnery to the full and MOS sets but not the
  // Command set; Combat Rifleman is a weapon group, not a cascade name, and "Gun" is no partial
  // match.
  const Case cases[] = {
      {"Blade Combat", true, false, false}, {"fa gunnery", true, false, true},
      {"GUN COMBAT", true, true, true},     {"Heavy Weapons", true, true, true},
      {"vehicle", true, true, true},        {"Combat Rifleman", false, false, false},
      {"Gun", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InCascadeSet(kFullCascadeSet, c.name), c.full);
    EXPECT_EQ(InCascadeSet(kCommandCascadeSet, c.name), c.command);
    EXPECT_EQ(InCascadeSet(kMOSCascadeSet, c.name), c.mos);
  }
}

TEST(WeaponGroups, AGroupIsFoundByNameIgnoringCaseWithItsMembersInAwardOrder) {
  // The lookup ignores case but returns the group's own spelling, with members in the same order
  // CascadeAward uses when awarding them.
  const WeaponGroup* rifleman = FindWeaponGroup("combat RIFLEMAN");
  ASSERT_NE(rifleman, nullptr);
  EXPECT_EQ(rifleman->name, "Combat Rifleman");
  EXPECT_THAT(rifleman->members, ElementsAre("Rifle", "Carbine", "Assault Rifle",
                                             "Advanced Combat Rifle", "Gauss Rifle"));
  const WeaponGroup* autos = FindWeaponGroup("Auto Weapons");
  ASSERT_NE(autos, nullptr);
  EXPECT_THAT(autos->members, ElementsAre("Light Machine Gun", "Automatic Rifle"));
  // A single weapon, a member and a cascade name are no groups.
  EXPECT_EQ(FindWeaponGroup("Submachinegun"), nullptr);
  EXPECT_EQ(FindWeaponGroup("Rifle"), nullptr);
  EXPECT_EQ(FindWeaponGroup("Gun Combat"), nullptr);
}

TEST_F(CascadeSkills, GunSetListsTheGroupsGunsInTableOrder) {
  // The Guns rows whose skill matches without regard to case are returned in insertion order,
  // Bayonet's gun row included; a skill with no rows gives an empty list without any message.
  EXPECT_THAT(GetGunSet(t.record, "Combat Rifleman"),
              ElementsAre("Gauss Rifle", "Assault Rifle", "Rifle", "Bayonet"));
  EXPECT_THAT(GetGunSet(t.record, "submachinegun"), ElementsAre("Submachinegun"));
  EXPECT_THAT(GetGunSet(t.record, "Laser Weapons"), IsEmpty());
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(CascadeSkills, GunSkillAndSkillDescriptionTakeTheFirstRowOfTheName) {
  // The duplicate "revolver" row's Auto Weapons is never returned, and the skill comes back
  // spelled as stored; Dagger has no Guns row and Revolver has no Skills row, so both give empty
  // strings.
  EXPECT_EQ(GetGunSkill(t.record, "REVOLVER"), "Pistol");
  EXPECT_EQ(GetGunSkill(t.record, "assault rifle"), "COMBAT RIFLEMAN");
  EXPECT_EQ(GetGunSkill(t.record, "Dagger"), "");
  EXPECT_EQ(GetSkillDescription(t.record, "DAGGER"), "A knife.");
  EXPECT_EQ(GetSkillDescription(t.record, "Brawling"), "Fists.");
  EXPECT_EQ(GetSkillDescription(t.record, "Revolver"), "");
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(CascadeSkills, BladeSetListsEveryBladeInTableOrderAtAnyHomeTechLevel) {
  // Cutlass, from tech level 13, is still listed at home tech level 7, and blades whose Special is
  // spelled in other letter cases are counted, along with the duplicate "dagger".
  t.record.header.HomeTL = 7;
  EXPECT_THAT(GetBladeSet(t.record), ElementsAre("Dagger", "Foil", "Bayonet", "Cutlass", "dagger"));
}

TEST_F(CascadeSkills, WeaponDescriptionPrefersTheBladeSkillOverTheGunRow) {
  struct Case {
    const char* weapon;
    const char* description;
  };
  const Case cases[] = {
      {"Assault Rifle", "Selective fire."},  // a gun only
      {"foil", "A light sword."},            // a blade only
      {"Bayonet", "Blade on a rifle."},      // both: the blade replaces the gun
      {"Rifle", "A long gun."},              // a skill, but not a blade: the gun stays
      {"Brawling", ""},                      // a skill that is neither
      {"Dagger", "A knife."},                // the first blade row of the name
      {"Spear", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    EXPECT_EQ(GetWeaponDescription(t.record, c.weapon), c.description);
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(CascadeSkills, MissingRulesDatabaseShowsTheErrorOncePerLookupAndGivesNothing) {
  // From here on every lookup fails to open the rules database.
  t.UseMissingRules();
  const std::function<bool()> lookups[] = {
      [&] { return GetSkillDescription(t.record, "Dagger").empty(); },
      [&] { return GetGunSet(t.record, "Combat Rifleman").empty(); },
      [&] { return GetGunSkill(t.record, "Rifle").empty(); },
      [&] { return GetBladeSet(t.record).empty(); },
      [&] { return GetWeaponDescription(t.record, "Bayonet").empty(); },
  };
  for (std::size_t i = 0; i < std::size(lookups); ++i) {
    SCOPED_TRACE("lookup " + std::to_string(i));
    // Messages and beeps are reset before each lookup so that each one is seen to report exactly
    // one error of its own.
    t.messages.shown.clear();
    t.messages.beeps = 0;
    EXPECT_TRUE(lookups[i]());
    EXPECT_THAT(t.messages.shown,
                ElementsAre("Database Error: 14\n\nunable to open database file"));
    EXPECT_EQ(t.messages.beeps, 1);
  }
}

}  // namespace
}  // namespace halvard::career
