#pragma once

#include "store/Record.h"

namespace halvard::career {

// The Reenlist page's entry action: the options offered at this term, retirement by age.
void PrepareReenlistPage(store::Record& record);

// The Reenlist page's Continue: reenlistment or leaving the service.
void ReenlistButton_Action(store::Record& record);

}  // namespace halvard::career
