#pragma once

#include "state/Record.h"

namespace halvard::test {

// Writes a character that has served its career and mustered out straight into the record: the
// header's texts, the store's characteristics, sums and flags, the four counted lists (with a
// level above 1, repeated awards and the aid society) and a creation log with bold term lines.
// Its name holds quotes, an ampersand, angle brackets and letters beyond ASCII.
void MakeRoundTripCharacter(state::Record& record);

}  // namespace halvard::test
