/*
 * Tests CheckRulesData against the built rules database and against copies of it that each carry
 * one planted fault. The plain tests expect the built file to give no violations. They also expect
 * a missing or non-database file to be reported as a violation rather than thrown. Each
 * parameterized test copies the built file into its own scratch folder, runs the entry's SQL on
 * the copy and then runs the checker. The test passes only if a single violation contains every
 * word the entry expects. The entries come from kDamages and are named by Damage::name.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RulesDataChecks.h"
#include "TestRecord.h"

namespace {

namespace fs = std::filesystem;
using halvard::testdata::CheckRulesData;

// Every test reads this one file, and the damage tests only ever write to their copies of it, so
// the built file stays unchanged between tests.
std::string BuiltRulesFile() {
  return std::string(HALVARD_RESOURCES_DIR) + "/staticdata.rsd";
}

// Puts each violation on its own line, indented by two spaces, for failure messages. An empty list
// gives an empty string.
std::string Listed(const std::vector<std::string>& violations) {
  std::string text;
  for (const auto& violation : violations) text += "  " + violation + "\n";
  return text;
}

using ScratchFolder = halvard::test::TempFolder;

// ASSERT stops the test when the file is absent, so a missing build shows as "not built" rather
// than as a violation count.
TEST(RulesDataTest, BuiltRulesDatabasePassesEveryCheck) {
  ASSERT_TRUE(fs::exists(BuiltRulesFile())) << "not built: " << BuiltRulesFile();
  const auto violations = CheckRulesData(BuiltRulesFile());
  EXPECT_TRUE(violations.empty()) << violations.size() << " violation(s):\n" << Listed(violations);
}

// A missing file must give exactly one violation that quotes its path. A text file is only
// required to give at least one violation, with no count or wording fixed.
TEST(RulesDataTest, FileThatIsNoRulesDatabaseIsReportedNotThrown) {
  ScratchFolder folder;

  const std::string missing = (folder.path() / "absent.rsd").string();
  const auto missingViolations = CheckRulesData(missing);
  ASSERT_EQ(missingViolations.size(), 1u) << Listed(missingViolations);
  EXPECT_NE(missingViolations[0].find(missing), std::string::npos) << missingViolations[0];

  const fs::path text = folder.path() / "text.rsd";
  // The temporary ofstream is flushed and closed at the end of this statement, before the checker
  // opens the file.
  std::ofstream(text) << "this is not a database, only some text that is long enough\n";
  const auto textViolations = CheckRulesData(text.string());
  EXPECT_FALSE(textViolations.empty());
}

// One fault put into a copy of the built file, and the words that a violation
// naming that fault must hold.
struct Damage {
  // Becomes the test-name suffix through the generator in INSTANTIATE_TEST_SUITE_P, so it must be
  // unique and use only letters, digits or underscores.
  const char* name;
  const char* sql;
  // All of these must appear in one and the same violation. Their order does not matter.
  std::vector<std::string> expected;
};

// Lets gtest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* os) {
  *os << damage.name;
}

class RulesDataDamageTest : public ::testing::TestWithParam<Damage> {
 protected:
  // copy_file with default options throws if the destination already exists, so each test depends
  // on its own folder_ being free of a previous copy.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(BuiltRulesFile())) << "not built: " << BuiltRulesFile();
    copy_ = (folder_.path() / "staticdata.rsd").string();
    fs::copy_file(BuiltRulesFile(), copy_);
  }

  ScratchFolder folder_;
  std::string copy_;
};

TEST_P(RulesDataDamageTest, ReportsTheDamage) {
  const Damage& damage = GetParam();
  {
    // The inner scope destroys the connection, closing the database, before CheckRulesData opens
    // the same file.
    SQLite::Database db(copy_, SQLite::OPEN_READWRITE);
    db.exec(damage.sql);
  }
  const auto violations = CheckRulesData(copy_);
  // Words spread over different violations do not count. For DuplicateMissionRoll, one violation
  // must hold "UATable", "'Infantry' roll 7" and "only the first" together.
  const bool named = std::any_of(violations.begin(), violations.end(), [&](const auto& v) {
    return std::all_of(damage.expected.begin(), damage.expected.end(),
                       [&](const std::string& word) { return v.find(word) != std::string::npos; });
  });
  // For the entry MissingTable this builds "[Cash] [missing] ".
  std::string wanted;
  for (const auto& word : damage.expected) wanted += "[" + word + "] ";
  EXPECT_TRUE(named) << "no violation mentions " << wanted << "among:\n" << Listed(violations);
}

// The expected strings fix the wording of the checker's messages, so rewording a message there
// means updating the entries here. A doubled quote in the SQL is SQLite's escape: 'Vorlans'' Aid'
// stores Vorlans' Aid, which the checker is expected to quote as 'Vorlans' Aid'.
const Damage kDamages[] = {
    // Dice tables that miss or duplicate a roll.
    {"ShipsTroopsMission",
     "DELETE FROM UATable WHERE Assignment = 'Ships Troops'",
     {"UATable", "Ships Troops"}},
    {"DuplicateMissionRoll",
     "INSERT INTO UATable VALUES ('Infantry', 7, 'Raid')",
     {"UATable", "'Infantry' roll 7", "only the first"}},
    {"CommandoGeneralAssignmentRoll7",
     "DELETE FROM GATable WHERE Arm = 'Commando' AND Roll = 7",
     {"GATable", "'Commando' roll 7"}},
    {"GeneralAssignmentUnlikeThePage",
     "UPDATE GATable SET Assignment = 'Staff' WHERE Arm = 'Support' AND Roll = 1",
     {"GATable", "'Support' roll 1", "'Command'"}},
    {"HighTechSpecialtyRoll",
     "DELETE FROM MOS WHERE Arm = 'Support' AND Roll = 7",
     {"MOS", "'Support' roll 7"}},
    {"CashRollPaysNothing",
     "UPDATE Cash SET Benefit = 0 WHERE Service = 'Army' AND Roll = 3",
     {"Cash", "'Army' roll 3"}},
    {"MissingTable", "DROP TABLE Cash", {"Cash", "missing"}},
    {"RenamedColumn", "ALTER TABLE Nobility RENAME COLUMN Female TO Lady", {"Nobility", "Female"}},

    // Mission targets that do not follow the missions.
    {"MisspeltMissionTarget",
     "UPDATE Survival SET Assignment = 'Counter-Insurgency' "
     "WHERE Arm = 'Infantry' AND Assignment = 'Counter Insurgency'",
     {"Survival", "no row", "'Infantry'", "'Counter Insurgency'"}},
    {"PromotionTargetOfAMission",
     "DELETE FROM Promotion WHERE Arm = 'Marine' AND Assignment = 'Ships Troops'",
     {"Promotion", "'Marine'", "'Ships Troops'"}},
    {"SurvivalTargetBeyondTheDice",
     "UPDATE Survival SET Roll = 14 WHERE Assignment = 'Raid'",
     {"Survival", "target 14"}},

    // Special assignments.
    {"OfficerSentToOCS",
     "UPDATE SATable SET Assignment = 'OCS' WHERE Rank = 'Officer' AND Roll = 1",
     {"SATable", "Officer roll 1", "OCS"}},
    {"UnknownSpecialAssignment",
     "UPDATE SATable SET Assignment = 'Sniper School' WHERE Rank = 'Enlisted' AND Roll = 5",
     {"SATable", "Sniper School"}},

    // Skill tables and the names they write.
    {"ShortFormInSkillTable",
     "UPDATE SkillTable SET Skill = 'Admin' WHERE Category = 'Staff' AND Roll = 7",
     {"SkillTable", "Staff", "roll 7", "'Admin'"}},
    {"WeaponGroupInSkillTable",
     "UPDATE SkillTable SET Skill = 'Pistol' WHERE Category = 'Army' AND Roll = 7",
     {"SkillTable", "Army roll 7", "'Pistol'", "weapon group"}},
    {"WeaponGroupInSpecialtyTable",
     "UPDATE MOS SET Skill = 'auto weapons' WHERE Arm = 'Infantry' AND Roll = 5",
     {"MOS", "'Infantry' roll 5", "weapon group"}},
    {"BladeCombatInSpecialtyTable",
     "UPDATE MOS SET Skill = 'Blade Combat' WHERE Arm = 'Infantry' AND Roll = 1",
     {"MOS", "'Infantry' roll 1", "Blade Combat"}},
    {"SkillNamedByTables",
     "DELETE FROM Skills WHERE Name = 'Forward Observer'",
     {"Skills", "'Forward Observer'"}},
    {"SkillNamedOnlyByAnAssignment",
     "DELETE FROM Skills WHERE Name = 'Recruiting'",
     {"Skills", "'Recruiting'", "Recruiting names"}},
    {"SkillSpeltInAnotherCase",
     "UPDATE Skills SET Name = 'Vacc suit' WHERE Name = 'Vacc Suit'",
     {"Skills", "'Vacc Suit'", "spells it 'Vacc suit'"}},
    {"EmptyDescription",
     "UPDATE Skills SET Description = '' WHERE Name = 'Recon'",
     {"Skills", "'Recon'", "description"}},
    {"DuplicateSkill",
     "INSERT INTO Skills SELECT * FROM Skills WHERE Name = 'Tactics'",
     {"Skills", "'Tactics'", "more than one"}},

    // Cascade choices.
    {"VehicleChoiceAtTopTechLevels",
     "DELETE FROM Skills WHERE Name = 'Grav Vehicle'",
     {"'Vehicle'", "tech level 14, 15"}},
    {"WeaponGroupNotOffered",
     "UPDATE Skills SET Special = '' WHERE Name = 'Laser Weapons'",
     {"Skills", "'Laser Weapons'", "Gun Combat"}},
    {"BladeNotOffered",
     "UPDATE Skills SET Special = '' WHERE Name = 'Cutlass'",
     {"Skills", "'Cutlass'", "Blade Combat"}},
    {"CascadeOfferedInsideACascade",
     "UPDATE Skills SET Special = 'Gun Combat' WHERE Name = 'Heavy Weapons'",
     {"Skills", "'Heavy Weapons'", "cascade"}},
    {"ChoiceTheSpecialtyTestIgnores",
     "INSERT INTO Skills VALUES ('Hovercraft', 'Driving air-cushion craft over land and water.', "
     "'Vehicle', 7, 15)",
     {"Skills", "'Hovercraft'", "specialty test"}},
    {"ChoiceOutsideEveryHomeTechLevel",
     "UPDATE Skills SET TLLow = 16, TLHigh = 20 WHERE Name = 'Meson Accelerator'",
     {"Skills", "'Meson Accelerator'", "never a home tech level"}},

    // Guns.
    {"WeaponGroupMemberWithoutGun",
     "DELETE FROM Guns WHERE Gun = 'Snub Pistol'",
     {"Guns", "'Snub Pistol'", "'Zero-G Weapons'"}},
    {"GunUnderTheWrongGroup",
     "UPDATE Guns SET Skill = 'Rifle' WHERE Gun = 'Carbine'",
     {"Guns", "'Carbine'", "'Combat Rifleman'"}},

    // Mustering-out benefits.
    {"AidSocietyMisspelt",
     "UPDATE Material SET Benefit = 'Vorlans Aid' WHERE Benefit = 'Vorlans'' Aid'",
     {"Material", "'Vorlans' Aid'"}},
    {"MalformedGain",
     "UPDATE Material SET Benefit = '+2Int' WHERE Benefit = '+2 Int'",
     {"Material", "'+2Int'"}},

    // Titles.
    {"MissingNobleTitle",
     "DELETE FROM Nobility WHERE Social = 13",
     {"Nobility", "social standing 13"}},
    {"NobleTitleBelow11",
     "INSERT INTO Nobility VALUES (10, 'Squire', 'Squire')",
     {"Nobility", "social standing 10"}},
    {"MajorMissing",
     "DELETE FROM Ranks WHERE Title = 'Major'",
     {"Ranks", "Officer rank 4", "Major"}},
    {"NcoGradeRetitled",
     "UPDATE Ranks SET Title = 'Staff Sergeant' WHERE Type = 'Enlisted' AND Rank = 6",
     {"Ranks", "Enlisted rank 6", "'Gunnery Sergeant'"}},
    {"RankTypeInLowerCase",
     "UPDATE Ranks SET Type = 'officer' WHERE Type = 'Officer' AND Rank = 3",
     {"Ranks", "'officer'"}},
};

// Produces test names such as OneFault/RulesDataDamageTest.ReportsTheDamage/ShipsTroopsMission,
// one for each entry in kDamages.
INSTANTIATE_TEST_SUITE_P(OneFault, RulesDataDamageTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
