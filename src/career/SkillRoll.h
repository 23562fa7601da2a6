#pragma once

#include "state/Record.h"

namespace halvard::career {

// The Skill page's entry action: the skill tables offered by service, rank and assignment, the
// MOS column of the arm, SkillButton disabled when no offered table is selected.
void PrepareSkillPage(state::Record& record);

// The Skill page's Continue: the skill roll on the selected table, then the year end.
void SkillButton_Action(state::Record& record);

}  // namespace halvard::career
