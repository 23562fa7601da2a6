/*
 * Compares, cuts and converts texts. Two ASCII texts are compared case-insensitively letter by
 * letter; any other pair goes through ICU full case folding and then byte order. The cutting
 * helpers count UTF-8 characters or bytes without splitting a character, and the rest turn
 * numbers, hex digits and Yes/No to and from text.
 */
#include "Text.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace halvard::store {

namespace {

bool Ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

unsigned char LowerAscii(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// The full case folding of the text. Ill-formed UTF-8 is kept as it is.
std::string Folded(std::string_view text) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
  UErrorCode error = U_ZERO_ERROR;
  icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT,
                         icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                         nullptr, error);
  // On an ICU failure the text is compared unfolded.
  if (U_FAILURE(error)) return std::string(text);
  return out;
}

// Byte order of UTF-8 texts, which is the order of their code points.
int CompareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  // Plain ASCII (all of the rules data) folds to lower case letter by letter.
  if (Ascii(a) && Ascii(b)) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char x = LowerAscii(a[i]);
      const unsigned char y = LowerAscii(b[i]);
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }
  // Full folding can change lengths, as "ß" folds to "ss", so the folded texts are compared rather
  // than the originals.
  return CompareBytes(Folded(a), Folded(b));
}

bool SameText(std::string_view a, std::string_view b) {
  if (Ascii(a) && Ascii(b)) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return LowerAscii(x) == LowerAscii(y);
           });
  }
  // Outside ASCII, equal lengths prove nothing, so the folded comparison decides.
  return CompareText(a, b) == 0;
}

void SortNames(std::vector<std::string>& names) {
  // The sort is stable, so names equal but for case, such as "army" and "Army", keep their input
  // order.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
  });
}

std::string FirstChars(std::string_view text, std::size_t count) {
  const auto length = static_cast<int32_t>(text.size());
  int32_t at = 0;
  // U8_FWD_1 steps over one UTF-8 character and never past length.
  for (std::size_t n = 0; n < count && at < length; ++n) U8_FWD_1(text.data(), at, length);
  return std::string(text.substr(0, static_cast<std::size_t>(at)));
}

std::string Excerpt(std::string_view text, std::size_t count) {
  std::string piece = FirstChars(text, count);
  // The ellipsis marks a cut: FirstChars("Marine", 3) is "Mar", shorter than the text, so the
  // result is "Mar…".
  if (piece.size() < text.size()) piece += "\u2026";
  return piece;
}

std::string FirstBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // Back from the limit past continuation bytes to the start of the character it would cut.
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

std::string Decimal(long long value) {
  return std::to_string(value);
}

std::string Hx(int value) {
  // Values outside 0 to 15 are pinned to the nearest digit: -3 gives "0" and 20 gives "F".
  if (value < 0) return "0";
  if (value > 15) return "F";
  return std::string(1, "0123456789ABCDEF"[value]);
}

int unhx(std::string_view text) {
  // Only a single hex digit of either case is read; anything else, empty text included, gives 0.
  if (text.size() != 1) return 0;
  const char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

int Int(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  // Leading spaces and tabs and one sign are skipped, and reading stops at the first non-digit:
  // "12ab" gives 12, and "" gives 0.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Capping at INT_MAX + 1 keeps long digit runs from overflowing and lets its negative reach
    // INT_MIN exactly; the clamp below brings a positive cap back to INT_MAX.
    value = std::min(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

const char* YesNo(bool value) {
  return value ? "Yes" : "No";
}

bool IsYes(std::string_view text) {
  // Any case of "Yes" counts, so "yes" and "YES" are true; anything else is false.
  return SameText(text, "Yes");
}

}  // namespace halvard::store
