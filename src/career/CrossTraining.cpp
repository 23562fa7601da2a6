#include "CrossTraining.h"

namespace halvard::career {

void PrepareXTPage(store::Record&) {}

void XTButton_Action(store::Record&) {}

void AideButton_Action(store::Record&) {}

}  // namespace halvard::career
