#pragma once

#include "store/Record.h"

namespace halvard::career {

// The XT page's entry action: which arms may be chosen for cross-training.
void PrepareXTPage(store::Record& record);

// The XT page's Continue: cross-training in the selected arm, then the year end.
void XTButton_Action(store::Record& record);

// The Aide page's Continue: the aide's chosen next assignment, then the Assignment page.
void AideButton_Action(store::Record& record);

}  // namespace halvard::career
