#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvard::store {

// Names (skills, arms, services, benefits, menu texts, "Yes") are UTF-8 texts compared
// ignoring letter case for every letter: both sides are case-folded by ICU ("École" and "école"
// are one name, so are "Straße" and "STRASSE"). Every comparison and ordering of names goes
// through these helpers, so they agree with each other.

// True when the two texts are equal ignoring letter case.
bool SameText(std::string_view a, std::string_view b);

// Orders two texts ignoring letter case: below 0 when a comes first, 0 when they are the same
// text ignoring case, above 0 when b comes first. The order is that of the case-folded code
// points.
int CompareText(std::string_view a, std::string_view b);

// Puts the names in ascending order ignoring letter case; names that differ only in case keep
// their order.
void SortNames(std::vector<std::string>& names);

// The first count characters of the text (Unicode code points), never cut inside a character.
std::string FirstChars(std::string_view text, std::size_t count);

// The text as a message quotes it: whole when it holds at most count characters, else its
// first count characters followed by "…", so that no value can swell a message.
std::string Excerpt(std::string_view text, std::size_t count);

// The longest start of the text that holds at most `bytes` bytes, never cut inside a character
// (file names hold at most 255 bytes).
std::string FirstBytes(std::string_view text, std::size_t bytes);

// The digit of a characteristic: "0" to "9", "A" to "F"; below 0 reads "0", above 15 "F".
std::string Hx(int value);

// The text in decimal, for log lines and fields.
std::string Decimal(long long value);

// The value of a characteristic's digit, the way back from Hx: "0" to "9" and "A" to "F"
// (either case) give 0 to 15; any other text, "10" and the empty text included, gives 0.
int unhx(std::string_view text);

// The whole number at the start of the text (after blanks, with an optional sign), any
// fraction dropped, kept within the 32-bit range; 0 when the text does not begin with one.
int Int(std::string_view text);

// A flag as it leaves the program (character file, form, exports): "Yes" or "No".
const char* YesNo(bool value);

// A flag read back: true for "Yes" in any letter case, false for any other text.
bool IsYes(std::string_view text);

}  // namespace halvard::store
