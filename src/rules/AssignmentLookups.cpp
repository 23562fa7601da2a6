/*
 * Yearly assignment lookups. Each public function rolls through store::Roll, passing record.dice
 * and record.rolls, then consults the rules database through RulesDatabase, and most record the
 * outcome text with record.rolls.Outcome. The general, unit and special assignments come from dice
 * tables, where the first row matching the key and the roll total wins. The survival, decoration,
 * promotion and skill checks use Target, which keys on the arm and record.work.UAssignment, so
 * that field must hold the year's mission before those checks are called. MOSSkillLevel2 reads the
 * skills list in the store and maps specific skills to cascades before searching the specialty
 * table.
 */
#include "AssignmentLookups.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "RulesDatabase.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::rules {

namespace {

using store::SameText;

bool Officer(state::Record& record) {
  return GetFlag(record, "Officer");
}
int Characteristic(state::Record& record, const char* row) {
  return GetCharacteristic(record, row);
}

// The Assignment of the first row whose key column equals key and whose Roll equals roll.
std::string AssignmentOfRoll(state::Record& record, const char* query, const char* keyColumn,
                             std::string_view key, int roll) {
  // Stays empty when no row matches or the database cannot be read.
  std::string result;
  RulesDatabase(record).FirstOfRoll(query, keyColumn, key, roll, [&](SQLite::Statement& row) {
    result = row.getColumn("Assignment").getString();
  });
  return result;
}

// The target (Roll) of the first row of a mission table for the arm and this year's mission;
// 0 when none matches or the database cannot be read.
int Target(state::Record& record, const char* query, std::string_view arm) {
  int target = 0;
  // Returning true stops the walk at the first row matching both the arm and the working mission.
  RulesDatabase(record).Walk(query, [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn("Arm").getText(), arm) ||
        !SameText(row.getColumn("Assignment").getText(), record.work.UAssignment)) {
      return false;
    }
    target = row.getColumn("Roll").getInt();
    return true;
  });
  return target;
}

// Specific skills that count as their cascade skill for the specialty test; the first row
// naming a skill wins ("Light Machine Gun" is a gun).
struct CascadeMapping {
  std::string_view cascade;
  std::vector<std::string_view> skills;
};
// A function-local static, so the table is built on first use.
const std::array<CascadeMapping, 4>& CascadeMappings() {
  static const std::array<CascadeMapping, 4> kMappings = {{
      {"Gun Combat",
       {"Rifle", "Carbine", "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle", "Revolver",
        "Automatic Pistol", "Submachinegun", "Laser Carbine", "Laser Rifle", "Snub Pistol",
        "Accelerator Rifle", "High Energy Weapons", "Automatic Rifle", "Light Machine Gun"}},
      {"Vehicle", {"Wheeled Vehicle", "Tracked Vehicle", "Grav Vehicle"}},
      {"Heavy Weapons",
       {"Light Assault Gun", "Light Machine Gun", "Auto Cannon", "VRF Gauss Gun",
        "Grenade Launcher", "Mortar"}},
      {"FA Gunnery", {"Howitzer", "Mass Driver", "High Energy Artillery", "Meson Accelerator"}},
  }};
  return kMappings;
}

// Returns the cascade of the first mapping that names the skill. "Light Machine Gun" appears under
// both "Gun Combat" and "Heavy Weapons" and maps to "Gun Combat". An unmapped skill returns
// itself, so a cascade skill held directly still counts.
std::string CascadeOf(const std::string& skill) {
  for (const CascadeMapping& mapping : CascadeMappings()) {
    for (std::string_view name : mapping.skills) {
      if (SameText(name, skill)) return std::string(mapping.cascade);
    }
  }
  return skill;
}

}  // namespace

std::string GetGA(state::Record& record, std::string_view arm) {
  const int total = store::Roll(
      record.dice, record.rolls,
      {"General assignment, " + std::string(arm), 1, {{record.work.GADM, "assignment choice"}}});
  // Cleared right after the roll, before the lookup, so the modifier is spent even when no row
  // matches.
  record.work.GADM = 0;
  std::string assignment = AssignmentOfRoll(record, "select * from GATable", "Arm", arm, total);
  record.rolls.Outcome(assignment);
  return assignment;
}

std::string GetUA(state::Record& record, std::string_view arm) {
  const int total =
      store::Roll(record.dice, record.rolls, {"Unit assignment, " + std::string(arm), 2});
  std::string mission = AssignmentOfRoll(record, "select * from UATable", "Arm", arm, total);
  record.rolls.Outcome(mission);
  return mission;
}

std::string GetSa(state::Record& record) {
  const bool officer = Officer(record);
  int modifier = 0;
  const char* reason = "";
  // Officers roll with no modifier.
  if (!officer) {
    const std::string service = GetText(record, "Service");
    if ((SameText(service, "Army") && Characteristic(record, "Endurance") >= 7) ||
        (SameText(service, "Marines") && Characteristic(record, "Education") >= 7)) {
      modifier = 1;
      // The reason text follows the service that earned the modifier; with no modifier the reason
      // stays empty.
      reason = SameText(service, "Army") ? "Endurance 7+" : "Education 7+";
    }
  }
  const int total =
      store::Roll(record.dice, record.rolls, {"Special assignment", 1, {{modifier, reason}}});
  // The SATable's Rank column splits the rows into officer and enlisted rows.
  std::string assignment = AssignmentOfRoll(record, "select * from SATable", "Rank",
                                            officer ? "Officer" : "Enlisted", total);
  record.rolls.Outcome(assignment);
  return assignment;
}

int GetSurvival(state::Record& record, std::string_view arm) {
  const int target = Target(record, "select * from Survival", arm);
  const int total = store::Roll(record.dice, record.rolls,
                                {"Survival, " + std::string(arm) + ", " + record.work.UAssignment,
                                 2,
                                 {{MOSSkillLevel2(record, arm) ? 1 : 0, "specialty skill 2"}},
                                 target});
  // With target 8, a total of 7 gives 0 (killed), 8 gives -1 (injured) and 9 gives 1 (survived).
  const int result = total < target ? 0 : total == target ? -1 : 1;
  record.rolls.Outcome(result == 0 ? "killed" : result < 0 ? "injured" : "survived");
  return result;
}

int GetDecoration(state::Record& record, std::string_view arm) {
  const int target = Target(record, "select * from Decoration", arm);
  const int total = store::Roll(record.dice, record.rolls,
                                {"Decoration, " + std::string(arm) + ", " + record.work.UAssignment,
                                 2,
                                 {},
                                 target == 0 ? std::nullopt : std::optional<int>(target)});
  // With target 7, totals 7 to 9 give grade 1, 10 to 12 give grade 2 and 13 or more give grade 3.
  const int grade = target == 0           ? 0
                    : total >= target + 6 ? 3
                    : total >= target + 3 ? 2
                    : total >= target     ? 1
                                          : 0;
  record.rolls.Outcome(grade == 0 ? "none" : "grade " + std::to_string(grade));
  return grade;
}

bool GetPromotion(state::Record& record, std::string_view arm) {
  const int target = Target(record, "select * from Promotion", arm);
  // A negative target stops an officer with no roll; for anyone else its absolute value is the
  // target.
  if (target < 0 && Officer(record)) return false;
  // Arms not named below keep a default-constructed modifier.
  store::RollModifier characteristic;
  if (SameText(arm, "Marine") || SameText(arm, "Infantry") || SameText(arm, "Cavalry") ||
      SameText(arm, "Artillery")) {
    characteristic = {Characteristic(record, "Education") >= 7 ? 1 : 0, "Education 7+"};
  } else if (SameText(arm, "Support")) {
    characteristic = {Characteristic(record, "Intelligence") >= 8 ? 1 : 0, "Intelligence 8+"};
  } else if (SameText(arm, "Commando")) {
    characteristic = {Characteristic(record, "Endurance") >= 8 ? 1 : 0, "Endurance 8+"};
  }
  const int academy = GetFlag(record, "Academy") ? 1 : 0;
  return store::Roll(record.dice, record.rolls,
                     {"Promotion, " + std::string(arm),
                      2,
                      {std::move(characteristic), {academy, "Academy"}},
                      std::abs(target)}) >= std::abs(target);
}

bool GetSkill(state::Record& record, std::string_view arm) {
  const int target = Target(record, "select * from Skill", arm);
  if (target == 0) return false;
  return store::Roll(record.dice, record.rolls,
                     {"Skill roll, " + std::string(arm), 2, {}, target}) >= target;
}

bool MOSSkillLevel2(state::Record& record, std::string_view arm) {
  std::vector<std::string> cascades;
  for (const store::ListRow& row : record.store.Rows(store::kSkillsList)) {
    // Only skills with a count of 2 or more are considered, each recorded as its cascade.
    if (row.count >= 2) cascades.push_back(CascadeOf(row.name));
  }
  // With no skill at level 2, the database is not opened.
  if (cascades.empty()) return false;
  bool found = false;
  RulesDatabase(record).Walk("select * from MOS", [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn("Arm").getText(), arm)) return false;
    const char* skill = row.getColumn("Skill").getText();
    for (const std::string& cascade : cascades) {
      if (SameText(skill, cascade)) found = true;
    }
    // The walk stops as soon as any cascade matches a row of the arm; rows of other arms are
    // skipped.
    return found;
  });
  return found;
}

}  // namespace halvard::rules
