#include "Reenlistment.h"

namespace halvard::career {

void PrepareReenlistPage(store::Record&) {}

void ReenlistButton_Action(store::Record&) {}

}  // namespace halvard::career
