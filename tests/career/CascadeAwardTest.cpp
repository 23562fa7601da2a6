/*
 * Checks how a skill result that names a cascade, a weapon group, a characteristic gain or a plain
 * skill becomes awards, through SkillPickerItems, DoSkillPicker, ChooseAndAward, CascadeAward and
 * DoWeaponChoice. The TestRecord's choices stub records every caption and menu offered and answers
 * from the queued skillAnswers or weaponAnswers, or with a default when none is queued. The tests
 * then read the skill list and log lines. All but one run on the built rules data; the empty-menu
 * test loads a one-row Skills table instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/CascadeSkills.h"
#include "career/SkillList.h"
#include "state/CareerLists.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The built rules data: "Zero-G Weapons" is offered under "Gun Combat" from tech level 9, and
// at tech level 15 "Grav Vehicle" is the only "Vehicle" skill.
TEST(SkillPicker, OffersZeroGWeaponsOnlyWithZeroGCombat) {
  TestRecord t;
  // Zero-G Weapons is left out of the Gun Combat menu until Zero-G Combat is held.
  EXPECT_THAT(SkillPickerItems(t.record, "Gun Combat"), Not(Contains("Zero-G Weapons")));
  AddSkill(t.record, "Zero-G Combat");
  const std::vector<std::string> items = SkillPickerItems(t.record, "Gun Combat");
  EXPECT_THAT(items, Contains("Zero-G Weapons"));
}

TEST(SkillPicker, AsksEvenForOneSkillAndLeavesTheChoiceInSkillSelection) {
  TestRecord t;
  t.record.work.SkillSelection = "Vehicle";
  DoSkillPicker(t.record);
  EXPECT_THAT(t.choices.captions, ElementsAre("Vehicle requires a specific Skill selection"));
  // A one-item menu is still offered, and the answer is written back into SkillSelection in place
  // of the cascade name.
  EXPECT_THAT(t.choices.menus, ElementsAre(ElementsAre("Grav Vehicle")));
  EXPECT_EQ(t.record.work.SkillSelection, "Grav Vehicle");
}

TEST(SkillPicker, AnEmptyMenuLeavesSkillSelectionEmptyAndAwardsNothing) {
  TestRecord t;
  t.UseRules(
      "CREATE TABLE Skills (Name TEXT, Description TEXT, Special TEXT, TLLow INTEGER, TLHigh "
      "INTEGER);"
      "INSERT INTO Skills VALUES ('Mortar', '', 'Heavy Weapons', 5, 13);");
  // Mortar's tech range of 5 to 13 excludes the home tech level 15 the other tests use, so the
  // menu is empty and ChooseAndAward awards and logs nothing.
  ChooseAndAward(t.record, "Heavy Weapons", true);
  EXPECT_THAT(t.choices.menus, ElementsAre(IsEmpty()));
  EXPECT_EQ(t.record.work.SkillSelection, "");
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

struct AwardCase {
  const char* name;
  std::string result;
  // Which cascade names the award expands; a name outside the set is awarded under its own name
  // with no menu.
  CascadeSet set;
  // Passed through to CascadeAward as its last argument; the "+1 Str" case shows a characteristic
  // gain logged with no skill added.
  bool characteristicGains;
  // Queued answers for the skill menus, one for each menu expected.
  std::vector<std::string> answers;
  std::vector<std::string> skills;
  std::vector<std::string> lines;
  // The number of menus expected to be offered, counted by their captions.
  std::size_t choicesOffered;
};

class CascadeAwards : public ::testing::TestWithParam<AwardCase> {};

TEST_P(CascadeAwards, AwardsAndLogs) {
  const AwardCase& c = GetParam();
  TestRecord t;
  t.choices.skillAnswers.assign(c.answers.begin(), c.answers.end());
  CascadeAward(t.record, c.result, c.set, c.characteristicGains);
  EXPECT_EQ(GetSkills(t.record), c.skills);
  EXPECT_EQ(LogLines(t.record), c.lines);
  EXPECT_EQ(t.choices.captions.size(), c.choicesOffered);
}

INSTANTIATE_TEST_SUITE_P(
    Results, CascadeAwards,
    ::testing::Values(
        AwardCase{
            "group_members_then_their_lines",
            "Gun Combat",
            kFullCascadeSet,
            true,
            {"Combat Rifleman"},
            {"Rifle-1", "Carbine-1", "Assault Rifle-1", "Advanced Combat Rifle-1", "Gauss Rifle-1"},
            {"Rifle +1", "Carbine +1", "Assault Rifle +1", "Advanced Combat Rifle +1",
             "Gauss Rifle +1"},
            1},
        AwardCase{"single_weapon",
                  "gun combat",
                  kFullCascadeSet,
                  true,
                  {"Submachinegun"},
                  {"Submachinegun-1"},
                  {"Submachinegun +1"},
                  1},
        AwardCase{"cascade_outside_the_set_under_its_own_name",
                  "FA Gunnery",
                  kCommandCascadeSet,
                  true,
                  {},
                  {"FA Gunnery-1"},
                  {"FA Gunnery +1"},
                  0},
        AwardCase{"characteristic_gain", "+1 Str", kFullCascadeSet, true, {}, {}, {"Str +1"}, 0},
        AwardCase{"plain_skill", "Recon", kMOSCascadeSet, false, {}, {"Recon-1"}, {"Recon +1"}, 0},
        AwardCase{"empty_result_awards_nothing", "", kFullCascadeSet, true, {}, {}, {}, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// With expansion off, the answer Pistol is awarded as a skill in its own right rather than being
// expanded.
TEST(ChooseAndAward, WithoutExpansionAwardsTheChosenNameItself) {
  TestRecord t;
  t.choices.skillAnswers = {"Pistol"};
  ChooseAndAward(t.record, "Gun Combat", false);
  EXPECT_THAT(GetSkills(t.record), ElementsAre("Pistol-1"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Pistol +1"));
}

TEST(WeaponChoice, RaiseIsOfferedOnlyForAWeaponAlreadyHeld) {
  TestRecord t;
  state::AddBenefit(t.record, "Revolver");
  DoWeaponChoice(t.record, {"Rifle", "Revolver"});
  using Entry = std::pair<std::string, bool>;
  // Each menu entry pairs a weapon with whether a skill raise is offered, which is true only for
  // the Revolver already held as a benefit.
  EXPECT_THAT(t.choices.weaponMenus,
              ElementsAre(ElementsAre(Entry{"Rifle", false}, Entry{"Revolver", true})));
  // The default answer, the first weapon with option 0, takes it as a benefit.
  EXPECT_TRUE(state::HasBenefit(t.record, "Rifle"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Weapon: Rifle"));
}

struct RaiseCase {
  const char* weapon;
  const char* skill;
};

class WeaponRaises : public ::testing::TestWithParam<RaiseCase> {};

// A gun of a group raises its own skill (the group's name is no skill); a gun outside the
// groups raises its Guns skill; a blade, which has no Guns row, its own name.
TEST_P(WeaponRaises, RaisesTheWeaponsSkill) {
  TestRecord t;
  state::AddBenefit(t.record, GetParam().weapon);
  // Option 1 asks for the skill raise rather than taking the weapon.
  t.choices.weaponAnswers = {{GetParam().weapon, 1}};
  DoWeaponChoice(t.record, {GetParam().weapon});
  EXPECT_THAT(GetSkills(t.record), ElementsAre(std::string(GetParam().skill) + "-1"));
  EXPECT_THAT(LogLines(t.record), ElementsAre(std::string(GetParam().skill) + " +1"));
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponRaises,
                         ::testing::Values(RaiseCase{"Revolver", "Revolver"},
                                           RaiseCase{"Submachinegun", "Submachinegun"},
                                           RaiseCase{"Dagger", "Dagger"}));

// Asking to raise a weapon that is not held gives the weapon as a benefit instead, and no skill is
// raised.
TEST(WeaponChoice, ARaiseAnswerForAWeaponNotHeldTakesTheWeapon) {
  TestRecord t;
  t.choices.weaponAnswers = {{"Rifle", 1}};
  DoWeaponChoice(t.record, {"Rifle"});
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
  EXPECT_THAT(LogLines(t.record), ElementsAre("Weapon: Rifle"));
}

}  // namespace
}  // namespace halvard::career
