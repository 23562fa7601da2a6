#pragma once

#include "store/Record.h"

namespace halvard::career {

// Resolves one year of service on entering the Assignment page, and ends by showing the next
// page. (Until the yearly resolution lands, the year simply ends at the year end.)
void DoAssignment(store::Record& record);

}  // namespace halvard::career
