#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Record.h"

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
std::string GetSkillDescription(store::Record& record, std::string_view name);

// The Gun of every Guns row whose Skill is the group or skill name, in table order.
std::vector<std::string> GetGunSet(store::Record& record, std::string_view groupOrSkill);

// The Skill (group or skill) of the first Guns row for the weapon.
std::string GetGunSkill(store::Record& record, std::string_view weapon);

// The Name of every rules skill offered under "Blade Combat", in table order, at every tech
// level.
std::vector<std::string> GetBladeSet(store::Record& record);

// The description of a weapon: a blade skill's description when the name is a blade, else the
// first Guns row's description, else empty text.
std::string GetWeaponDescription(store::Record& record, std::string_view weapon);

}  // namespace halvard::career
