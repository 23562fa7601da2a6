#pragma once

#include "state/Record.h"

namespace halvard::career {

// Resolves one year of service on entering the Assignment page: the general assignment (the
// aide's choice while Aide is set), then a unit assignment (mission, survival, decorations,
// promotion, extra skill roll) or a special assignment (schools, cross-training, OCS, the
// attache's and the aide's posts). Ends by showing the next page: the Final page on death, the
// Skill, XT or Aide page where the year waits for a choice, else the year end's page.
void DoAssignment(state::Record& record);

}  // namespace halvard::career
