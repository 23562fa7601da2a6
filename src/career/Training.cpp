#include "Training.h"

namespace halvard::career {

void PrepareArmPage(store::Record&) {}

void ArmButton_Action(store::Record&) {}

void HonorsButton_Action(store::Record&) {}

void PrepareGAPage(store::Record&) {}

void GAButton_Action(store::Record&) {}

void GAEduCheckBox_Action(store::Record&) {}

void GAOffCheckBox_Action(store::Record&) {}

}  // namespace halvard::career
