#include "SkillRoll.h"

namespace halvard::career {

void PrepareSkillPage(store::Record&) {}

void SkillButton_Action(store::Record&) {}

}  // namespace halvard::career
