#pragma once

#include <string>
#include <vector>

#include "state/Record.h"

namespace halvard::charfile {

// The store's counted lists as the writer takes them: each function opens its own connection
// and walks the rows in stored order, so entry i of the names and of the numbers is one row. A
// store failure shows the database error message and gives 0 or an empty list.
int SACount(state::Record& record);
std::vector<std::string> SANames(state::Record& record);
std::vector<int> SANumbers(state::Record& record);
int AwardCount(state::Record& record);
std::vector<std::string> AwardNames(state::Record& record);
std::vector<int> AwardNumbers(state::Record& record);
int SkillCount(state::Record& record);
std::vector<std::string> SkillNames(state::Record& record);
std::vector<int> SkillNumbers(state::Record& record);
int PossessionCount(state::Record& record);
std::vector<std::string> PossessionNames(state::Record& record);
std::vector<int> PossessionNumbers(state::Record& record);

}  // namespace halvard::charfile
