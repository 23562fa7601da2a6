#pragma once

#include <string>
#include <string_view>

#include "state/Record.h"

namespace halvard::rules {

// The lookups of the yearly assignment. Each rolls its dice, opens the rules database, walks
// its table and takes the first row whose keys match (text keys ignoring case). A roll with no
// matching row gives empty text or the target 0; a rules database that cannot be read shows
// the database error message and gives the same neutral values.

// The general assignment ("Command", "Staff", "Special") of one die plus the working GADM,
// which is cleared afterwards whatever happens.
std::string GetGA(state::Record& record, std::string_view arm);

// The unit assignment (the mission) of two dice.
std::string GetUA(state::Record& record, std::string_view arm);

// The special assignment of one die: officers on the "Officer" rows; everyone else on the
// "Enlisted" rows, +1 for the Army with Endurance 7+ or the Marines with Education 7+.
std::string GetSa(state::Record& record);

// Survival of this year's mission (the working UAssignment): 1 survived, -1 survived injured
// (two dice equal to the target), 0 killed (below it). A level-2 specialty skill adds one.
int GetSurvival(state::Record& record, std::string_view arm);

// The grade of decoration won, 0 to 3: two dice at the target, at target + 3, at target + 6.
// A target of 0 wins nothing.
int GetDecoration(state::Record& record, std::string_view arm);

// Whether promotion is earned: two dice plus modifiers at least the target's absolute value.
// Officers are never promoted where the target is negative (no dice are rolled).
bool GetPromotion(state::Record& record, std::string_view arm);

// Whether an extra skill roll is earned; a target of 0 gives none without a roll.
bool GetSkill(state::Record& record, std::string_view arm);

// Whether the character has, at level 2 or more, a skill that the arm's specialty (MOS) table
// names, a specific weapon or vehicle counting as its cascade skill.
bool MOSSkillLevel2(state::Record& record, std::string_view arm);

}  // namespace halvard::rules
