#include "Enlistment.h"

namespace halvard::career {

void ServiceButton_Action(store::Record&) {}

void PrepareAcademyPage(store::Record&, int) {}

void MAButton_Action(store::Record&) {}

void NAButton_Action(store::Record&) {}

}  // namespace halvard::career
