#pragma once

#include "store/Record.h"

namespace halvard::testing {

// Writes a character that has served its career and mustered out straight into the record: the
// header's texts, the store's characteristics, sums and flags, the four counted lists (with a
// level above 1, repeated awards and the aid society) and a creation log with bold term lines.
// Its name holds quotes, an ampersand, angle brackets and letters beyond ASCII.
void MakeFinishedCharacter(store::Record& record);

}  // namespace halvard::testing
