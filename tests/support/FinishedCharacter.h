#pragma once

#include "state/Record.h"

namespace halvard::test {

// Fills the record with a character at the end of a career: every header field, the flags,
// retirement pay and cash, and a few entries in each list, added out of text order.
void MakeFinishedCharacter(state::Record& record);

}  // namespace halvard::test
