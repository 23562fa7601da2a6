#pragma once

#include <string>
#include <string_view>

#include "state/Record.h"

namespace halvard::rules {

// Raises the characteristic keyed by characters 4 to 6 of the text ("+1 Str", "+2 Social") by
// one point, at most 15; shows its digit and logs the key and " +1" (even at 15). An unknown key
// changes nothing.
void IncAttribute(state::Record& record, std::string_view text);

// Lowers the characteristic keyed "Str", "Dex", "End" or "Int" by one point, at least 0; shows
// its digit and logs "Aging: " key " -1" (even at 0).
void DecAttribute(state::Record& record, std::string_view key);

// Adds one year of age, shows and logs it, then rolls the aging losses of the new age.
void IncAge(state::Record& record);

// Puts the noble title of the character's social standing for the sex ("Male" or "Female") in
// the header and logs it; below 11 the title is emptied and nothing is logged.
void SetNobility(state::Record& record, std::string_view sex);

// The characteristic roll after the reset: age 18, two dice for each characteristic, the noble
// title for the header's sex, and term 0 year 0.
void RollCharacteristics(state::Record& record);

}  // namespace halvard::rules
