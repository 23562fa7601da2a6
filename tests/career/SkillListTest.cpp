/*
 * Tests the skill list: AddSkill raising one level per award, lookups and presence tests that
 * ignore case, and the limit line written once counted levels reach the limit. It also tests the
 * weapon groups, where only one member of each group counts, and the rules queries GetSkillSet and
 * GetAllSkills. SkillListTest awards through a fixed query string, and SkillSetTest adds its own
 * Skills table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "career/SkillList.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kLimitLine = "***Max Skill Level Limit Reached!***";

class SkillListTest : public ::testing::Test {
 protected:
  void SetIntEdu(int intelligence, int education) {
    SetCharacteristic(t.record, "Intelligence", intelligence);
    SetCharacteristic(t.record, "Education", education);
  }
  // Each call to AddSkill adds one level.
  void Award(const std::string& name, int levels = 1) {
    for (int i = 0; i < levels; ++i) AddSkill(t.record, "select * from 'Skills'", name);
  }
  TestRecord t;
};

// High Intelligence and Education keep the limit line away. "rifle" raises the stored "Rifle" to
// level 2, and later lookups ignore case.
TEST_F(SkillListTest, OneLevelPerAwardUnderTheFirstSpelling) {
  SetIntEdu(15, 15);
  Award("Rifle");
  Award("rifle");
  Award("Advanced Combat Rifle, Long Pattern");  // 35 characters, listed cut to 24
  EXPECT_THAT(GetSkills(t.record), ElementsAre("Rifle-2", "Advanced Combat Rifle, L-1"));
  EXPECT_TRUE(HasSkill(t.record, "RIFLE"));
  EXPECT_FALSE(HasSkill(t.record, "Carbine"));
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  DeleteSkills(t.record);
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
}

TEST_F(SkillListTest, PresenceAndLevelTests) {
  SetIntEdu(15, 15);
  EXPECT_EQ(GetCutlassSkill(t.record), 0);
  EXPECT_FALSE(ZeroGCombat(t.record));
  EXPECT_FALSE(Gambling(t.record));
  Award("cutlass", 2);
  Award("Zero-G Combat");
  Award("GAMBLING");
  Award("Tactics");
  EXPECT_EQ(GetCutlassSkill(t.record), 2);
  EXPECT_TRUE(ZeroGCombat(t.record));
  EXPECT_TRUE(Gambling(t.record));
  // One name at level 2 is enough even when the other name is absent, while two names at level 1
  // are not.
  EXPECT_TRUE(SkillLevel2(t.record, {"Leader", "Cutlass"}));
  EXPECT_FALSE(SkillLevel2(t.record, {"Tactics", "Gambling"}));  // level 1 never counts
}

// Intelligence 7 and Education 8 with 14 counted levels: the "Combat Rifleman" group writes the
// limit line five times, once after each member, since only "Rifle" counts.
TEST_F(SkillListTest, TheLimitLineAfterEachMemberOfAGroupAtTheLimit) {
  SetIntEdu(7, 8);
  // In these cases the limit is Intelligence plus Education: 7 + 8 = 15. So 14 levels write
  // nothing, and Rifle, the counting member, reaches 15.
  Award("Tactics", 14);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  for (const char* member :
       {"Rifle", "Carbine", "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle"}) {
    Award(member);
  }
  EXPECT_THAT(LogLines(t.record),
              ElementsAre(kLimitLine, kLimitLine, kLimitLine, kLimitLine, kLimitLine));
  // Past the limit nothing more is written, nor by a rise of Intelligence alone.
  Award("Leader");
  SetIntEdu(8, 8);
  EXPECT_EQ(LogLines(t.record).size(), 5u);
}

TEST_F(SkillListTest, OnlyOneMemberOfEachGroupCountsTowardsTheLimit) {
  // name, counts towards the limit
  const std::pair<const char*, bool> cases[] = {
      {"Rifle", true},
      {"Carbine", false},
      {"Assault Rifle", false},
      {"gauss rifle", false},
      {"Advanced Combat Rifle", false},
      {"Revolver", true},
      {"Automatic Pistol", false},
      {"Laser Carbine", false},
      {"Laser Rifle", true},
      {"Snub Pistol", true},
      {"Accelerator Rifle", false},
      {"Light Machine Gun", false},
      {"Automatic Rifle", true},
      {"Submachinegun", true},
      {"High Energy Weapons", true},
  };
  for (const auto& [name, counts] : cases) {
    // Each case starts empty with a limit of 1 + 1 = 2 and Tactics at 1, so only a counting name
    // reaches 2 and writes one line.
    DeleteSkills(t.record);
    t.record.log.Clear();
    SetIntEdu(1, 1);
    Award("Tactics");
    Award(name);
    EXPECT_EQ(LogLines(t.record).size(), counts ? 1u : 0u) << name;
  }
}

// Skills stored out of name order, with cascades in mixed case, tech-level ranges, and names
// whose order ignoring case differs from their byte order ("ATV" after "Air Raft").
class SkillSetTest : public SkillListTest {
 protected:
  // Vehicle rows span tech levels 5 to 15 but Tracked Vehicle stops at 12, and the Special column
  // differs in letter case.
  SkillSetTest() {
    t.UseRules(
        "CREATE TABLE Skills (Name TEXT, Description TEXT, Special TEXT, TLLow INTEGER, "
        "TLHigh INTEGER);"
        "INSERT INTO Skills VALUES ('Wheeled Vehicle', 'd', 'Vehicle', 5, 15),"
        "('Grav Vehicle', 'd', 'vehicle', 10, 15), ('Tracked Vehicle', 'd', 'Vehicle', 7, 12),"
        "('Tactics', 'd', '', 0, 99), ('Air Raft', 'd', 'Vehicle', 8, 15),"
        "('VRF Gauss Gun', 'd', 'Gun Combat', 13, 15), ('ATV', 'd', 'Vehicle', 9, 15),"
        "('Vacc Suit', 'd', '', 0, 99);");
  }
};

TEST_F(SkillSetTest, CascadeChoicesAtTheHomeTechLevelInNameOrderIgnoringCase) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {7, {"Tracked Vehicle", "Wheeled Vehicle"}},
      {10, {"Air Raft", "ATV", "Grav Vehicle", "Tracked Vehicle", "Wheeled Vehicle"}},
      {15, {"Air Raft", "ATV", "Grav Vehicle", "Wheeled Vehicle"}},
      {4, {}},
  };
  for (const auto& [techLevel, expected] : cases) {
    // A skill is offered when HomeTL lies within its TLLow to TLHigh, both ends included: 7 admits
    // Tracked and Wheeled, 15 drops Tracked, and 4 admits none. The Special match ignores case.
    t.record.header.HomeTL = techLevel;
    EXPECT_EQ(GetSkillSet(t.record, "VEHICLE"), expected) << techLevel;
  }
  EXPECT_THAT(GetSkillSet(t.record, "Blade Combat"), IsEmpty());
  // All names are listed whatever the tech level, since VRF Gauss Gun appears with HomeTL left at
  // 4.
  EXPECT_THAT(GetAllSkills(t.record),
              ElementsAre("Air Raft", "ATV", "Grav Vehicle", "Tactics", "Tracked Vehicle",
                          "Vacc Suit", "VRF Gauss Gun", "Wheeled Vehicle"));
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(SkillSetTest, UnreadableDatabasesGiveEmptyResultsWithTheMessage) {
  t.UseMissingRules();
  EXPECT_THAT(GetSkillSet(t.record, "Vehicle"), IsEmpty());
  EXPECT_THAT(GetAllSkills(t.record), IsEmpty());
  // Each of the two queries shows its own message.
  EXPECT_EQ(t.messages.shown.size(), 2u);
  std::filesystem::remove(t.chardb());
  t.messages.shown.clear();
  // With the store file gone, the award is not kept, and shown errors take the place of log lines.
  Award("Rifle");
  EXPECT_THAT(GetSkills(t.record), IsEmpty());
  EXPECT_FALSE(HasSkill(t.record, "Rifle"));
  EXPECT_FALSE(t.messages.shown.empty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

}  // namespace
}  // namespace halvard::career
