/*
 * Keeps the character's skills in the store's Skills list and reads skill names from the rules'
 * Skills table. Every award goes through AddSkill, which follows the store update with
 * CheckSkillLimit; level queries scan the list rows, and the rules reads sort their names ignoring
 * case before returning.
 */
#include "SkillList.h"

#include <array>

#include "rules/RulesDatabase.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

// Weapon-group members that the skill limit does not count: each group counts once, through
// the one member left out of this list.
constexpr std::array<std::string_view, 8> kUncountedMembers = {
    "Carbine",          "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle",
    "Automatic Pistol", "Laser Carbine", "Accelerator Rifle",     "Light Machine Gun"};

// A linear scan ignoring case; any other skill counts toward the limit.
bool Uncounted(std::string_view skill) {
  for (std::string_view member : kUncountedMembers) {
    if (SameText(member, skill)) return true;
  }
  return false;
}

int LevelOf(state::Record& record, std::string_view name) {
  // The first row of the name, ignoring case, gives the level; no row, or an unreadable store,
  // gives 0.
  for (const store::ListRow& row : record.store.Rows(store::kSkillsList)) {
    if (SameText(row.name, name)) return row.count;
  }
  return 0;
}

}  // namespace

void AddSkill(state::Record& record, std::string_view selection, const std::string& name) {
  // A copy with its query swapped, so the shared kSkillsList definition keeps the usual selection.
  store::ListTable skills = store::kSkillsList;
  skills.query = selection;
  record.store.AddToList(skills, name);
  CheckSkillLimit(record);
}

void AddSkill(state::Record& record, const std::string& name) {
  AddSkill(record, store::kSkillsList.query, name);
}

void DeleteSkills(state::Record& record) {
  record.store.DeleteAll(store::kSkillsList);
}

std::vector<std::string> GetSkills(state::Record& record) {
  return record.store.ReadAll(store::kSkillsList, 24);
}

bool HasSkill(state::Record& record, std::string_view name) {
  return record.store.Has(store::kSkillsList, name);
}

int GetCutlassSkill(state::Record& record) {
  return LevelOf(record, "Cutlass");
}

bool ZeroGCombat(state::Record& record) {
  return HasSkill(record, "Zero-G Combat");
}

bool Gambling(state::Record& record) {
  return HasSkill(record, "Gambling");
}

bool SkillLevel2(state::Record& record, const std::vector<std::string>& names) {
  for (const store::ListRow& row : record.store.Rows(store::kSkillsList)) {
    // Rows below level 2 are skipped before any name is compared; an empty names list gives false.
    if (row.count < 2) continue;
    for (const std::string& name : names) {
      if (SameText(row.name, name)) return true;
    }
  }
  return false;
}

void CheckSkillLimit(state::Record& record) {
  // The check follows an award, so an empty list means the store could not be read: there is
  // no total to compare then.
  const std::vector<store::ListRow> rows = record.store.Rows(store::kSkillsList);
  if (rows.empty()) return;
  int total = 0;
  for (const store::ListRow& row : rows) {
    // Each counted level adds: Brawling 2, Carbine 1 and Recon 1 total 3, since Carbine is
    // uncounted.
    if (!Uncounted(row.name)) total += row.count;
  }
  const int limit =
      GetCharacteristic(record, "Intelligence") + GetCharacteristic(record, "Education");
  // Only equality logs: with Intelligence 7 and Education 8 the message appears when the total
  // reaches exactly 15, not on later awards past it.
  if (total == limit) record.log.AddToLog("***Max Skill Level Limit Reached!***");
}

std::vector<std::string> GetSkillSet(state::Record& record, std::string_view cascade) {
  const int techLevel = record.header.HomeTL;
  std::vector<std::string> names;
  rules::RulesDatabase(record).Walk("select * from Skills ORDER BY Name",
                                    [&](SQLite::Statement& row) {
                                      // The home tech level must lie in the row's inclusive range:
                                      // at tech level 10 a row of 8 to 12 passes, one of 11 to 14
                                      // does not.
                                      if (SameText(row.getColumn("Special").getText(), cascade) &&
                                          row.getColumn("TLLow").getInt() <= techLevel &&
                                          techLevel <= row.getColumn("TLHigh").getInt()) {
                                        names.push_back(row.getColumn("Name").getString());
                                      }
                                      // Returning false keeps the walk going, so every rules row
                                      // is visited.
                                      return false;
                                    });
  // SortNames orders ignoring case, which the query's ORDER BY need not do.
  store::SortNames(names);
  return names;
}

std::vector<std::string> GetAllSkills(state::Record& record) {
  std::vector<std::string> names;
  rules::RulesDatabase(record).Walk("select Name from Skills ORDER BY Name",
                                    [&](SQLite::Statement& row) {
                                      names.push_back(row.getColumn(0).getString());
                                      return false;
                                    });
  store::SortNames(names);
  return names;
}

}  // namespace halvard::career
