/*
 * Looks up skill, gun and blade data in the rules database and awards skills, expanding cascades
 * through the player's choice. FirstMatch and AllMatches scan the Skills and Guns queries row by
 * row, comparing the key column with store::SameText, and turn a database failure into an empty
 * result. CascadeAward routes a table result: a characteristic gain goes to rules::IncAttribute, a
 * member of the cascade set to ChooseAndAward, and anything else to AwardSkill.
 * record.work.SkillSelection carries the cascade into the picker and the chosen skill back out.
 */
#include "CascadeSkills.h"

#include <algorithm>
#include <optional>

#include "SkillList.h"
#include "rules/Characteristics.h"
#include "rules/RulesDatabase.h"
#include "state/CareerLists.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

namespace {

// Both queries read whole tables and filter in code rather than in SQL, so key matching ignores
// letter case through SameText.
constexpr const char* kSkillsQuery = "select * from Skills";
constexpr const char* kGunsQuery = "select * from 'Guns'";

// The value of column `wanted` in the first row of the query whose column `key` equals value.
// Empty text when none does; nullopt when the database failed.
std::optional<std::string> FirstMatch(state::Record& record, const char* query, const char* key,
                                      std::string_view value, const char* wanted) {
  std::string found;
  const bool read = rules::RulesDatabase(record).Walk(query, [&](SQLite::Statement& row) {
    // A row whose key differs is passed over with false; at the matching row, the wanted value is
    // kept and true returned.
    if (!SameText(row.getColumn(key).getString(), value)) return false;
    found = row.getColumn(wanted).getString();
    return true;
  });
  // nullopt lets a caller tell a database failure apart from a key found nowhere, which gives
  // empty text.
  if (!read) return std::nullopt;
  return found;
}

// The column `wanted` of every row of the query whose column `key` equals value, in order.
std::vector<std::string> AllMatches(state::Record& record, const char* query, const char* key,
                                    std::string_view value, const char* wanted) {
  std::vector<std::string> found;
  const bool read = rules::RulesDatabase(record).EveryOfKey(
      query, key, value,
      [&](SQLite::Statement& row) { found.push_back(row.getColumn(wanted).getString()); });
  // Rows gathered before a failure are dropped, so a failed read gives an empty list rather than a
  // partial one.
  if (!read) found.clear();
  return found;
}

}  // namespace

bool InCascadeSet(CascadeSet set, std::string_view name) {
  // Membership ignores letter case; an empty set holds nothing.
  return std::any_of(set.begin(), set.end(),
                     [&](std::string_view member) { return SameText(member, name); });
}

// Linear search of kWeaponGroups; returns null when no group has that name.
const WeaponGroup* FindWeaponGroup(std::string_view name) {
  for (const WeaponGroup& group : kWeaponGroups) {
    if (SameText(group.name, name)) return &group;
  }
  return nullptr;
}

std::string GetSkillDescription(state::Record& record, std::string_view name) {
  return FirstMatch(record, kSkillsQuery, "Name", name, "Description").value_or("");
}

std::vector<std::string> GetGunSet(state::Record& record, std::string_view groupOrSkill) {
  return AllMatches(record, kGunsQuery, "Skill", groupOrSkill, "Gun");
}

std::string GetGunSkill(state::Record& record, std::string_view weapon) {
  return FirstMatch(record, kGunsQuery, "Gun", weapon, "Skill").value_or("");
}

std::vector<std::string> GetBladeSet(state::Record& record) {
  return AllMatches(record, kSkillsQuery, "Special", "Blade Combat", "Name");
}

std::string GetWeaponDescription(state::Record& record, std::string_view weapon) {
  const std::optional<std::string> gun =
      FirstMatch(record, kGunsQuery, "Gun", weapon, "Description");
  // One failure is reported once: the second scan would only repeat the message.
  if (!gun) return "";
  std::string description = *gun;
  // The blade scan runs after the gun lookup, and a blade-combat skill of the same name replaces
  // the gun's description. For example, a weapon missing from Guns gives "" from the first scan
  // and its Skills row's description from the second.
  const bool read = rules::RulesDatabase(record).Walk(kSkillsQuery, [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn("Special").getString(), "Blade Combat") ||
        !SameText(row.getColumn("Name").getString(), weapon)) {
      return false;
    }
    description = row.getColumn("Description").getString();
    return true;
  });
  // A failure in the second scan gives empty text even when the gun was found.
  return read ? description : "";
}

void AwardSkill(state::Record& record, const std::string& name) {
  // An empty name adds nothing and logs nothing.
  if (name.empty()) return;
  AddSkill(record, name);
  record.log.AddToLog(name + " +1");
}

void AwardWeaponGroup(state::Record& record, const WeaponGroup& group) {
  // Each member of the group gains a level; a group of three members adds three skills and then
  // three log lines.
  for (std::string_view member : group.members) AddSkill(record, std::string(member));
  for (std::string_view member : group.members) record.log.AddToLog(std::string(member) + " +1");
}

std::vector<std::string> SkillPickerItems(state::Record& record, std::string_view cascade) {
  std::vector<std::string> items = GetSkillSet(record, cascade);
  // Zero-G Weapons is offered only when ZeroGCombat holds for the record; every other item passes
  // through unchanged.
  if (!ZeroGCombat(record)) {
    std::erase_if(items, [](const std::string& item) { return SameText(item, "Zero-G Weapons"); });
  }
  return items;
}

void DoSkillPicker(state::Record& record) {
  // SkillSelection holds the cascade's name on entry and the chosen skill on return. The caption
  // and item list are built from it before it is overwritten.
  const std::string caption = record.work.SkillSelection + " requires a specific Skill selection";
  const std::vector<std::string> items = SkillPickerItems(record, record.work.SkillSelection);
  record.work.SkillSelection = record.choices.ChooseSkill(caption, items);
}

void ChooseAndAward(state::Record& record, const std::string& cascade, bool expandGroups) {
  record.work.SkillSelection = cascade;
  DoSkillPicker(record);
  const std::string& chosen = record.work.SkillSelection;
  // With expandGroups set, a chosen weapon group awards each of its members instead of the group's
  // own name.
  const WeaponGroup* group = expandGroups ? FindWeaponGroup(chosen) : nullptr;
  if (group != nullptr) {
    AwardWeaponGroup(record, *group);
  } else {
    AwardSkill(record, chosen);
  }
}

void CascadeAward(state::Record& record, const std::string& result, CascadeSet set,
                  bool characteristicGains) {
  // A result starting with '+', such as "+1 Soc", counts as a characteristic gain only when
  // characteristicGains is set. Otherwise it goes on to the set check and then AwardSkill.
  if (characteristicGains && result.starts_with('+')) {
    rules::IncAttribute(record, result);
  } else if (InCascadeSet(set, result)) {
    ChooseAndAward(record, result, true);
  } else {
    AwardSkill(record, result);
  }
}

void DoWeaponChoice(state::Record& record, const std::vector<std::string>& weapons) {
  if (weapons.empty()) return;
  const auto held = [&record](const std::string& weapon) {
    return state::HasBenefit(record, weapon);
  };
  const store::Choices::WeaponAnswer answer = record.choices.ChooseWeapon(weapons, held);
  // An empty weapon means none was taken, so nothing is added or logged.
  if (answer.weapon.empty()) return;
  // Option 1 on a weapon already held turns it into a skill level. Otherwise the weapon is added
  // as a benefit, including when option 1 is chosen for a weapon not held.
  if (answer.option == 1 && held(answer.weapon)) {
    // A gun of a weapon group is its own member skill: a group's name is no skill.
    std::string skill = GetGunSkill(record, answer.weapon);
    // A gun whose Guns row gives no skill, or names a weapon group, is awarded as a skill under
    // the gun's own name.
    if (skill.empty() || FindWeaponGroup(skill) != nullptr) skill = answer.weapon;
    AddSkill(record, skill);
    record.log.AddToLog(skill + " +1");
  } else {
    state::AddBenefit(record, answer.weapon);
    record.log.AddToLog("Weapon: " + answer.weapon);
  }
}

}  // namespace halvard::career
