/*
 * Tests the text helpers used for names and character file fields. They cover case-insensitive
 * comparison and sorting over UTF-8, cutting text by characters or by bytes without splitting a
 * multibyte character, and an excerpt with an ellipsis. They also cover reading a hex digit and a
 * leading integer, and writing and reading Yes or No flags. Each table pairs an input with the
 * expected value and tags a failure with that input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "store/Text.h"

namespace halvard::store {
namespace {

using ::testing::ElementsAre;

TEST(Text, NamesCompareIgnoringTheCaseOfEveryLetter) {
  // Folding is full Unicode case folding, since ß matches SS, but accents count, since É differs
  // from E.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Rifle", "rIFLE", true},         {"École", "école", true},
      {"ÉCOLE", "école", true},         {"Straße", "STRASSE", true},
      {"Ζ-Σ Drill", "ζ-σ drill", true}, {"Rifle", "Rifles", false},
      {"École", "Ecole", false},        {"", "", true},
      {"Rifle", "Rif\xff", false},  // ill-formed UTF-8 is compared as it is
  };
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(SameText(a, b), same) << a << " / " << b;
    // Both argument orders are checked, so CompareText stays symmetric about equality.
    EXPECT_EQ(CompareText(a, b) == 0, same) << a << " / " << b;
    EXPECT_EQ(CompareText(b, a) == 0, same) << a << " / " << b;
  }
}

TEST(Text, NamesSortAscendingIgnoringCase) {
  std::vector<std::string> names = {"Vehicle",   "VRF Gauss Gun", "vacc suit", "Éclair",
                                    "Vacc Suit", "ecology",       "Zulu"};
  // The expected order is stable for names equal but for case: vacc suit stays ahead of Vacc Suit
  // as given.
  SortNames(names);
  // Names equal but for case keep their order; "É" folds to "é", which comes after "z".
  EXPECT_THAT(names, ElementsAre("ecology", "vacc suit", "Vacc Suit", "Vehicle", "VRF Gauss Gun",
                                 "Zulu", "Éclair"));
  // After folding, the a in vacc precedes the r in vrf, and the r in vrf follows the e in vehicle.
  EXPECT_LT(CompareText("Vacc Suit", "VRF Gauss Gun"), 0);
  EXPECT_GT(CompareText("vrf gauss gun", "VEHICLE"), 0);
}

TEST(Text, FirstCharsCountsCharactersNotBytes) {
  const std::tuple<const char*, std::size_t, const char*> cases[] = {
      {"Advanced Combat Rifle, Long Pattern", 24, "Advanced Combat Rifle, L"},
      {"Rifle", 24, "Rifle"},
      {"ÉÉÉÉ", 2, "ÉÉ"},
      {"a€𝄞b", 3, "a€𝄞"},  // three- and four-byte characters
      {"Ödön", 0, ""},
  };
  // Counts are in code points: a, € and 𝄞 take 1, 3 and 4 bytes, so three characters end after
  // byte 8.
  for (const auto& [text, count, first] : cases) EXPECT_EQ(FirstChars(text, count), first) << text;
}

TEST(Text, AnExcerptIsTheWholeShortTextOrAStartAndAnEllipsis) {
  const std::tuple<std::string, std::size_t, std::string> cases[] = {
      {"2", 40, "2"},
      {std::string(40, '7'), 40, std::string(40, '7')},
      {std::string(41, '7'), 40, std::string(40, '7') + "\u2026"},
      {"\u5c71\u7530\u592a", 2, "\u5c71\u7530\u2026"},
  };
  // Exactly count characters stay whole; one more is cut to count and followed by U+2026, so 41
  // sevens become 40 sevens and the ellipsis.
  for (const auto& [text, count, excerpt] : cases) EXPECT_EQ(Excerpt(text, count), excerpt) << text;
}

TEST(Text, FirstBytesNeverCutsACharacter) {
  const std::tuple<const char*, std::size_t, const char*> cases[] = {
      {"Ada Vorn", 3, "Ada"}, {"Ada", 255, "Ada"},
      {"aÉb", 2, "a"},                         // the limit falls inside the two-byte É
      {"aÉb", 3, "aÉ"},       {"€𝄞", 6, "€"},  // and inside the four-byte 𝄞
      {"𝄞", 0, ""},
  };
  // The cut backs off to the start of a split character: in aÉb the É fills bytes 2 and 3, so a
  // limit of 2 keeps only a, and in €𝄞 the 𝄞 would end at byte 7, past 6.
  for (const auto& [text, bytes, first] : cases) EXPECT_EQ(FirstBytes(text, bytes), first) << text;
}

TEST(Text, DigitsAndLeadingNumbersReadWhatTheCharacterFileAllows) {
  const std::pair<const char*, int> hex[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"f", 15}, {"10", 0},
                                             {"", 0},  {"G", 0}, {" 1", 0}, {"-", 0},  {"é", 0}};
  // unhx reads only a single hex digit, in either case; longer text, spaces, signs and other
  // characters give 0.
  for (const auto& [text, value] : hex) EXPECT_EQ(unhx(text), value) << text;
  const std::pair<const char*, int> ints[] = {
      {"42", 42},
      {"-7", -7},
      {"+3", 3},
      {"  12", 12},
      {"3.9", 3},
      {"-3.9", -3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".5", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"2147483647", 2147483647},
  };
  // Int skips leading spaces, takes a sign and then digits up to the first other character, and
  // clamps to the int range, so eleven nines give 2147483647.
  for (const auto& [text, value] : ints) EXPECT_EQ(Int(text), value) << text;
}

TEST(Text, FlagsLeaveAsYesOrNoAndReadBackInAnyCase) {
  EXPECT_STREQ(YesNo(true), "Yes");
  EXPECT_STREQ(YesNo(false), "No");
  const std::pair<const char*, bool> flags[] = {{"Yes", true},   {"yes", true},  {"YES", true},
                                                {"No", false},   {"", false},    {"Y", false},
                                                {"Yes ", false}, {"true", false}};
  // Only the whole word yes, in any case, reads as true; a trailing space or another word does
  // not.
  for (const auto& [text, value] : flags) EXPECT_EQ(IsYes(text), value) << text;
}

}  // namespace
}  // namespace halvard::store
