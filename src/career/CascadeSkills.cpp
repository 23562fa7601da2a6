#include "CascadeSkills.h"

#include <algorithm>
#include <optional>

#include "rules/RulesDatabase.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

namespace {

constexpr const char* kSkillsQuery = "select * from Skills";
constexpr const char* kGunsQuery = "select * from 'Guns'";

// The value of column `wanted` in the first row of the query whose column `key` equals value.
// Empty text when none does; nullopt when the database failed.
std::optional<std::string> FirstMatch(store::Record& record, const char* query, const char* key,
                                      std::string_view value, const char* wanted) {
  std::string found;
  const bool read = rules::RulesDatabase(record).Walk(query, [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn(key).getString(), value)) return false;
    found = row.getColumn(wanted).getString();
    return true;
  });
  if (!read) return std::nullopt;
  return found;
}

// The column `wanted` of every row of the query whose column `key` equals value, in order.
std::vector<std::string> AllMatches(store::Record& record, const char* query, const char* key,
                                    std::string_view value, const char* wanted) {
  std::vector<std::string> found;
  const bool read = rules::RulesDatabase(record).EveryOfKey(
      query, key, value,
      [&](SQLite::Statement& row) { found.push_back(row.getColumn(wanted).getString()); });
  if (!read) found.clear();
  return found;
}

}  // namespace

bool InCascadeSet(CascadeSet set, std::string_view name) {
  return std::any_of(set.begin(), set.end(),
                     [&](std::string_view member) { return SameText(member, name); });
}

const WeaponGroup* FindWeaponGroup(std::string_view name) {
  for (const WeaponGroup& group : kWeaponGroups) {
    if (SameText(group.name, name)) return &group;
  }
  return nullptr;
}

std::string GetSkillDescription(store::Record& record, std::string_view name) {
  return FirstMatch(record, kSkillsQuery, "Name", name, "Description").value_or("");
}

std::vector<std::string> GetGunSet(store::Record& record, std::string_view groupOrSkill) {
  return AllMatches(record, kGunsQuery, "Skill", groupOrSkill, "Gun");
}

std::string GetGunSkill(store::Record& record, std::string_view weapon) {
  return FirstMatch(record, kGunsQuery, "Gun", weapon, "Skill").value_or("");
}

std::vector<std::string> GetBladeSet(store::Record& record) {
  return AllMatches(record, kSkillsQuery, "Special", "Blade Combat", "Name");
}

std::string GetWeaponDescription(store::Record& record, std::string_view weapon) {
  const std::optional<std::string> gun =
      FirstMatch(record, kGunsQuery, "Gun", weapon, "Description");
  // One failure is reported once: the second scan would only repeat the message.
  if (!gun) return "";
  std::string description = *gun;
  const bool read = rules::RulesDatabase(record).Walk(kSkillsQuery, [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn("Special").getString(), "Blade Combat") ||
        !SameText(row.getColumn("Name").getString(), weapon)) {
      return false;
    }
    description = row.getColumn("Description").getString();
    return true;
  });
  return read ? description : "";
}

}  // namespace halvard::career
