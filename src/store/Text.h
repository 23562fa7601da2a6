#pragma once

#include <string>
#include <string_view>

namespace halvard::store {

// True when the two texts are equal ignoring the letter case of ASCII letters; every name the
// rules compare (skills, arms, services, benefits) is compared this way.
bool SameText(std::string_view a, std::string_view b);

// The text in decimal, for log lines and fields.
std::string Decimal(long long value);

}  // namespace halvard::store
