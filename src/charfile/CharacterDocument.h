#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvard::charfile {

// The store's rows of the six characteristics, in the order of a document's upp.
inline constexpr std::array<std::string_view, 6> kUppAttributes = {
    "Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Social"};

// One entry of a counted list: its name and its count, as texts.
struct CountedEntry {
  std::string name;
  std::string count;

  bool operator==(const CountedEntry&) const = default;
};

// One world of the character: its attributes as texts.
struct World {
  std::string name;
  std::string type;
  std::string sector;
  std::string subsector;
  std::string hex_number;
  std::string UWP;

  bool operator==(const World&) const = default;
};

// The contents of a character file, every value as the text of its attribute. The writer is
// given one to write; the reader gives one back with the texts as found (a missing attribute
// is the empty text).
struct CharacterDocument {
  // file_info
  std::string schema;
  std::string creation_date;
  std::string modification_date;

  // character
  std::string name;
  std::string noble_title;
  std::array<std::string, 6> upp;  // str, dex, end, int, edu, soc
  std::string age;
  std::string apparent_age;
  std::string counter_ID;
  std::string college_grad;
  std::string college_honors;
  std::string cash;
  std::string retired;
  std::string pension;
  std::string pension_amount;
  std::string VAS_member;
  std::string psionics_trained;

  World homeWorld;
  World dischargeWorld;

  // career's service
  std::string service;
  std::string branch;
  std::string terms;
  std::string officer;
  std::string rank;
  std::string rank_number;
  std::optional<std::string> vorlan_rank_number;  // not written when absent
  std::string academy_grad;
  std::string academy_honors;
  std::vector<CountedEntry> assignments;
  std::vector<CountedEntry> awards;

  std::vector<CountedEntry> skills;  // the count is the level
  std::vector<CountedEntry> possessions;

  std::string creation_log;

  bool operator==(const CharacterDocument&) const = default;
};

}  // namespace halvard::charfile
