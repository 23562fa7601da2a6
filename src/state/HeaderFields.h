#pragma once

#include <array>
#include <string>
#include <string_view>

namespace halvard::state {

// The texts of the main window's header: who the character is and where the career stands.
// Name, home tech level, sex, noble title and rank title live only here; the rules read them
// from here and the window shows them.
struct HeaderFields {
  // Indexes of the six characteristics, in their fixed order.
  enum Characteristic { Str, Dex, End, Int, Edu, Soc };

  // The field names of the six characteristic digits, in order.
  static constexpr std::array<std::string_view, 6> kUppFieldNames = {
      "StrText", "DexText", "EndText", "IntText", "EduText", "SocText"};
  // The home tech levels the pop-up menu offers, in its order.
  static constexpr std::array<int, 9> kHomeTechLevels = {15, 14, 13, 12, 11, 10, 9, 8, 7};
  // The sex options, in their order.
  static constexpr std::array<std::string_view, 2> kSexes = {"Male", "Female"};

  std::string NameText;
  int HomeTL = 15;
  int Sex = 0;
  std::array<std::string, 6> Upp;
  std::string NobilityText;
  std::string AgeText;
  std::string ServiceText;
  std::string ArmText;
  std::string RankText;
  std::string TermText;

  std::string_view SexText() const { return kSexes[Sex == 1 ? 1 : 0]; }
};

}  // namespace halvard::state
