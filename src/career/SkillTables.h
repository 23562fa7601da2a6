#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/Record.h"

namespace halvard::career {

// The yearly skill rolls on the rules' skill tables. Each lookup rolls its die, then scans the
// rules table in stored order and takes the first row whose keys match (names ignoring case).
// A rules database that cannot be read shows the database error message and gives the neutral
// value; a roll that finds no row gives it silently. Nothing is logged.

// One die plus the rank modifier of the category ("Army", "Marine", "NCO", "Command", "Staff",
// "Shipboard"), read from the store's Officer flag and Rank; the Skill of the first SkillTable
// row of that category and roll, or empty text.
std::string GetSkillTableSkill(state::Record& record, std::string_view category);

// One die, plus one at a home tech level of 12 or more; the Skill of the first MOS row of the
// arm and roll, or empty text.
std::string GetMOSSkill(state::Record& record, std::string_view arm);

// The Skill of every MOS row of the arm, in ascending roll order; empty on failure.
std::vector<std::string> GetMOSSkillSet(state::Record& record, std::string_view arm);

// The Skill page's column of a skill table category: an empty first line, then for each roll
// from 1 to the category's highest the name the roll gives (SkillColumnName), so that line n
// sits beside roll n; an empty line for a roll without a row. Empty text on failure.
std::string SkillTableColumn(state::Record& record, std::string_view category);

// The name a skill table entry is shown under in the Skill page's narrow columns: the short
// form of a long name ("Heavy Weapons" is "Hvy Wpns"), any other name as it is.
std::string SkillColumnName(std::string_view skill);

}  // namespace halvard::career
