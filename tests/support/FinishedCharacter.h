#pragma once

#include "store/Record.h"

namespace halvard::testing {

// Fills the record with a character at the end of a career: every header field, the flags,
// retirement pay and cash, and a few entries in each list, added out of text order.
void MakeFinishedCharacter(store::Record& record);

}  // namespace halvard::testing
