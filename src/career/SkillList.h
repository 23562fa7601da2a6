#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/Record.h"

namespace halvard::career {

// The character's skills, the Skills list of the store: one row per name (compared ignoring
// case, first spelling kept), in the order of first award. A store failure shows the database
// error message; the operation goes on with its neutral value.

// Raises the named skill by one level, creating it at level 1, by scanning the rows of the
// selection ("select * from 'Skills'"); then checks the skill limit. Logs nothing else.
void AddSkill(state::Record& record, std::string_view selection, const std::string& name);
// AddSkill with the usual selection.
void AddSkill(state::Record& record, const std::string& name);

void DeleteSkills(state::Record& record);

// Every skill as its name cut to its first 24 characters (never inside one), "-", its level.
std::vector<std::string> GetSkills(state::Record& record);

bool HasSkill(state::Record& record, std::string_view name);

// The level of "Cutlass", 0 without it.
int GetCutlassSkill(state::Record& record);
bool ZeroGCombat(state::Record& record);
bool Gambling(state::Record& record);

// True when a skill of level 2 or more has one of the names.
bool SkillLevel2(state::Record& record, const std::vector<std::string>& names);

// Logs "***Max Skill Level Limit Reached!***" when the counted total of levels equals
// Intelligence plus Education. The weapon-group members other than one per group do not count.
void CheckSkillLimit(state::Record& record);

// The rules' skills offered under the cascade skill at the header's home tech level, in
// ascending name order ignoring case (store::SortNames).
std::vector<std::string> GetSkillSet(state::Record& record, std::string_view cascade);

// Every skill name of the rules, in ascending name order ignoring case.
std::vector<std::string> GetAllSkills(state::Record& record);

}  // namespace halvard::career
