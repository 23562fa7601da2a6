/*
 * Rolls on the rules' SkillTable and MOS tables and builds the Skill page's columns from them.
 * Each roll adds its modifier from the store's rank or the header's tech level, FirstSkill takes
 * the first matching row, and the column builders read the same tables by key.
 */
#include "SkillTables.h"

#include <map>
#include <utility>

#include "rules/RulesDatabase.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

namespace {

// The modifier of a skill table by rank. The NCO, Command and Staff tables look at the rank
// number alone: the Skill page offers them only to characters of the right kind.
int SkillTableDM(state::Record& record, std::string_view category) {
  // Only officers get a modifier on the service tables: ranks 1 to 3 give +1, 4 to 6 +2, 7 to 10
  // +3, and any other rank 0.
  if (SameText(category, "Army") || SameText(category, "Marine")) {
    if (!GetFlag(record, "Officer")) return 0;
    const int rank = GetCharacteristic(record, "Rank");
    if (rank >= 1 && rank <= 3) return 1;
    if (rank >= 4 && rank <= 6) return 2;
    if (rank >= 7 && rank <= 10) return 3;
    return 0;
  }
  if (SameText(category, "NCO")) {
    const int rank = GetCharacteristic(record, "Rank");
    // Rank 5 gives +1, rising to +5 at rank 9; ranks below 5 or above 9 give 0.
    return rank >= 5 && rank <= 9 ? rank - 4 : 0;
  }
  if (SameText(category, "Command") || SameText(category, "Staff")) {
    const int rank = GetCharacteristic(record, "Rank");
    if (rank >= 4 && rank <= 6) return 1;
    if (rank >= 7 && rank <= 10) return 2;
    return 0;
  }
  // Shipboard, and any unknown category, rolls without a modifier.
  return 0;
}

// The Skill of the first row of the query whose key column equals key and whose Roll is roll.
std::string FirstSkill(state::Record& record, const char* query, const char* keyColumn,
                       std::string_view key, int roll) {
  std::string skill;
  // skill is set only from a matching row, so no match leaves it empty.
  rules::RulesDatabase(record).FirstOfRoll(
      query, keyColumn, key, roll,
      [&](SQLite::Statement& row) { skill = row.getColumn("Skill").getString(); });
  return skill;
}

}  // namespace

std::string GetSkillTableSkill(state::Record& record, std::string_view category) {
  const int dm = SkillTableDM(record, category);
  // The total includes the modifier: a 5 with NCO rank 7 (+3) reads roll 8, and a category with no
  // row for 8 gives empty text.
  const int total = store::Roll(record.dice, record.rolls,
                                {"Skill table " + std::string(category), 1, {{dm, "rank"}}});
  std::string skill = FirstSkill(record, "select * from SkillTable", "Category", category, total);
  record.rolls.Outcome(skill);
  return skill;
}

std::string GetMOSSkill(state::Record& record, std::string_view arm) {
  const int total = store::Roll(record.dice, record.rolls,
                                {"Specialty table " + std::string(arm),
                                 1,
                                 {{record.header.HomeTL >= 12 ? 1 : 0, "tech level 12+"}}});
  std::string skill = FirstSkill(record, "select * from MOS", "Arm", arm, total);
  record.rolls.Outcome(skill);
  return skill;
}

std::vector<std::string> GetMOSSkillSet(state::Record& record, std::string_view arm) {
  std::vector<std::string> skills;
  const bool read = rules::RulesDatabase(record).EveryOfKey(
      "select * from MOS ORDER BY Roll", "Arm", arm,
      [&](SQLite::Statement& row) { skills.push_back(row.getColumn("Skill").getString()); });
  // Rows gathered before a failure are dropped, so failure always gives an empty list.
  if (!read) skills.clear();
  return skills;
}

std::string SkillColumnName(std::string_view skill) {
  static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
      {"Heavy Weapons", "Hvy Wpns"},   {"Gun Combat", "Gun Cmbt"},    {"Blade Combat", "Blade"},
      {"Mechanical", "Mechanic"},      {"Administration", "Admin"},   {"Instruction", "Instruct"},
      {"Forward Observer", "Fwd Obs"}, {"Electronics", "Electronic"}, {"Ship's Boat", "Ship Boat"},
  };
  for (const auto& [name, shortName] : kShort) {
    // Only an exact name, ignoring case, is shortened.
    if (SameText(skill, name)) return std::string(shortName);
  }
  return std::string(skill);
}

std::string SkillTableColumn(state::Record& record, std::string_view category) {
  // The first row of each roll, as the roll itself reads them.
  std::map<int, std::string> byRoll;
  const bool read = rules::RulesDatabase(record).EveryOfKey(
      "select * from SkillTable", "Category", category, [&](SQLite::Statement& row) {
        // try_emplace keeps the first row of each roll, as FirstOfRoll would take it.
        byRoll.try_emplace(row.getColumn("Roll").getInt(), row.getColumn("Skill").getString());
      });
  if (!read) return {};
  std::string column;
  // No rows gives last 0, so the loop adds nothing and the column is empty text.
  const int last = byRoll.empty() ? 0 : byRoll.rbegin()->first;
  for (int roll = 1; roll <= last; ++roll) {
    const auto found = byRoll.find(roll);
    // Rows for rolls 1, 2 and 4 give a blank first line, A, B, a blank line for roll 3, then D.
    column += "\n" + (found == byRoll.end() ? std::string() : SkillColumnName(found->second));
  }
  return column;
}

}  // namespace halvard::career
