#pragma once

#include "store/Record.h"

namespace halvard::career {

// The Skill page's entry action: the skill tables offered by service, rank and assignment, the
// MOS column of the arm, SkillButton disabled when no offered table is selected.
void PrepareSkillPage(store::Record& record);

// The Skill page's Continue: the skill roll on the selected table, then the year end.
void SkillButton_Action(store::Record& record);

}  // namespace halvard::career
