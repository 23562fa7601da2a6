#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Record.h"

namespace halvard::career {

// The cascade skills: results that name a family of skills, from which the user chooses one.
inline constexpr std::array<std::string_view, 5> kCascadeSkills = {
    "Blade Combat", "FA Gunnery", "Gun Combat", "Heavy Weapons", "Vehicle"};

// A set of cascade names that one step reacts to; a cascade name outside the step's set is
// awarded under its own name.
using CascadeSet = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 3> kCommandCascadeNames = {
    "Gun Combat", "Heavy Weapons", "Vehicle"};
inline constexpr std::array<std::string_view, 4> kMOSCascadeNames = {"FA Gunnery", "Gun Combat",
                                                                     "Heavy Weapons", "Vehicle"};

// The yearly skill roll reacts to every cascade name.
inline constexpr CascadeSet kFullCascadeSet{kCascadeSkills};
// The command roll of the officer schools.
inline constexpr CascadeSet kCommandCascadeSet{kCommandCascadeNames};
// The specialty rolls: advanced training, cross-training, the officer schools.
inline constexpr CascadeSet kMOSCascadeSet{kMOSCascadeNames};

// True when the name is one of the set's cascade names, ignoring case.
bool InCascadeSet(CascadeSet set, std::string_view name);

// A weapon group: a name the user may choose that stands for several weapon skills, awarded
// together, one level each, in member order.
struct WeaponGroup {
  std::string_view name;
  std::span<const std::string_view> members;
};

inline constexpr std::array<std::string_view, 5> kCombatRiflemanMembers = {
    "Rifle", "Carbine", "Assault Rifle", "Advanced Combat Rifle", "Gauss Rifle"};
inline constexpr std::array<std::string_view, 2> kPistolMembers = {"Revolver", "Automatic Pistol"};
inline constexpr std::array<std::string_view, 2> kLaserWeaponsMembers = {"Laser Carbine",
                                                                         "Laser Rifle"};
inline constexpr std::array<std::string_view, 2> kZeroGWeaponsMembers = {"Snub Pistol",
                                                                         "Accelerator Rifle"};
inline constexpr std::array<std::string_view, 2> kAutoWeaponsMembers = {"Light Machine Gun",
                                                                        "Automatic Rifle"};

inline constexpr std::array<WeaponGroup, 5> kWeaponGroups = {{
    {"Combat Rifleman", kCombatRiflemanMembers},
    {"Pistol", kPistolMembers},
    {"Laser Weapons", kLaserWeaponsMembers},
    {"Zero-G Weapons", kZeroGWeaponsMembers},
    {"Auto Weapons", kAutoWeaponsMembers},
}};

// The weapon group of that name, ignoring case; nullptr when the name is no group.
const WeaponGroup* FindWeaponGroup(std::string_view name);

// Lookups on the rules' Skills and Guns tables, each scanning its table in stored order with
// names compared ignoring case. A rules database that cannot be read shows the database error
// message and gives empty text or an empty list; a name no row holds gives the same silently.

// The Description of the first rules skill of that name.
std::string GetSkillDescription(state::Record& record, std::string_view name);

// The Gun of every Guns row whose Skill is the group or skill name, in table order.
std::vector<std::string> GetGunSet(state::Record& record, std::string_view groupOrSkill);

// The Skill (group or skill) of the first Guns row for the weapon.
std::string GetGunSkill(state::Record& record, std::string_view weapon);

// The Name of every rules skill offered under "Blade Combat", in table order, at every tech
// level.
std::vector<std::string> GetBladeSet(state::Record& record);

// The description of a weapon: a blade skill's description when the name is a blade, else the
// first Guns row's description, else empty text.
std::string GetWeaponDescription(state::Record& record, std::string_view weapon);

// Awards one level of the skill and logs the name and " +1". An empty name (a roll that found no
// row, an empty choice) awards nothing and logs nothing.
void AwardSkill(state::Record& record, const std::string& name);

// Awards one level of each member of the group, in order, then logs one " +1" line per member.
void AwardWeaponGroup(state::Record& record, const WeaponGroup& group);

// The skill choice's menu for the cascade: GetSkillSet of the cascade, without "Zero-G
// Weapons" unless the character has "Zero-G Combat".
std::vector<std::string> SkillPickerItems(state::Record& record, std::string_view cascade);

// The skill choice: offers the menu of the cascade held in SkillSelection under the caption
// "<cascade> requires a specific Skill selection", first item selected, and waits for the
// user's "Select"; SkillSelection then holds the chosen name (empty when nothing qualifies).
// The choice is offered even when one skill qualifies.
void DoSkillPicker(state::Record& record);

// A fixed award that opens the skill choice for the cascade; the chosen name is awarded, as the
// members of a weapon group when expandGroups, else under its own name. An empty choice awards
// nothing.
void ChooseAndAward(state::Record& record, const std::string& cascade, bool expandGroups);

// The cascade award of a table result: with characteristicGains a result beginning with "+" is
// a characteristic raise (IncAttribute); a result in the cascade set opens the skill choice and
// awards the chosen skill or weapon group; any other result is awarded under its own name. An
// empty result awards nothing.
void CascadeAward(state::Record& record, const std::string& result, CascadeSet set,
                  bool characteristicGains);

// The weapon choice of a weapon benefit: the weapons offered, the first selected; option 1
// ("Increase skill in selected weapon") is enabled only for a weapon the character already
// holds as a benefit. Option 0 adds the weapon as a benefit and logs "Weapon: " and its name;
// option 1 raises the weapon's skill (GetGunSkill; the weapon's own name when it has none or
// when that is a weapon group, whose members are the weapons themselves) and logs it with
// " +1". No weapons: nothing happens.
void DoWeaponChoice(state::Record& record, const std::vector<std::string>& weapons);

}  // namespace halvard::career
