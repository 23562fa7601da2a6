#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "charfile/CharacterDocument.h"
#include "state/Record.h"

namespace halvard::exporting {

// One entry of a counted list: a special assignment, award or possession and the times it was
// received, or a skill and its level.
struct CountedItem {
  std::string name;
  int count = 0;

  bool operator==(const CountedItem&) const = default;
};

// One line of the creation log; the term lines ("Term 2 Assignment 1") are bold.
struct LogLine {
  std::string text;
  bool bold = false;

  bool operator==(const LogLine&) const = default;
};

// One world of the character file, its texts as written.
struct World {
  std::string name;
  std::string type;
  std::string sector;
  std::string subsector;
  std::string hexNumber;
  std::string uwp;

  bool operator==(const World&) const = default;
};

// A finished character as every export form reads it: each value of the character file, typed
// as the reader takes it (flags as booleans, honors only for a graduate and a pension only for
// the retired, numbers as numbers, characteristics 0 to 15), the lists in stored order and the
// log as lines.
struct Character {
  std::string creationDate;  // also the date of preparation
  std::string modificationDate;

  std::string name;
  std::string nobleTitle;
  std::array<int, 6> characteristics{};  // Str, Dex, End, Int, Edu, Soc
  std::optional<int> age;                // none when the file's text is empty
  std::optional<int> apparentAge;
  std::string counterId;
  bool collegeGraduate = false;
  bool collegeHonors = false;
  int cash = 0;
  bool retired = false;
  bool pension = false;
  int pensionAmount = 0;
  bool vasMember = false;
  bool psionicsTrained = false;

  World homeWorld;
  World dischargeWorld;

  std::string service;
  std::string branch;
  std::optional<int> terms;  // none when the file's text is empty
  bool officer = false;
  std::string rank;
  int rankNumber = 0;
  std::optional<int> vorlanRankNumber;
  bool academyGraduate = false;
  bool academyHonors = false;
  // Not held by the character file: known in the window, false for a character read from a file
  // (as the printed form shows it).
  bool rotc = false;

  std::vector<CountedItem> specialAssignments;
  std::vector<CountedItem> awards;
  std::vector<CountedItem> skills;  // the count is the level
  std::vector<CountedItem> possessions;

  std::vector<LogLine> log;
  // The rolls made for the character, in order: known in the window from the first roll on,
  // none for a character read from a file (the file does not hold them).
  std::vector<store::RollEntry> rolls;

  // The six characteristics as hex digits ("889A7C").
  std::string Upp() const;
  // The home world's tech level: the eighth character of its UWP as a hex digit, else 0.
  int HomeTechLevel() const;
  // True when the log tells that the character died in service.
  bool Died() const;

  bool operator==(const Character&) const = default;
};

// The character a document holds, read by the character file's reading rules; the log's term
// lines are marked bold.
Character FromDocument(const charfile::CharacterDocument& document);

// The document of the character, each value written as the character file writes it; for a
// document the writer made, ToDocument(FromDocument(d)) == d.
charfile::CharacterDocument ToDocument(const Character& character);

// The character of the window: what the save command would write (BuildCharacterDocument), the
// date of preparation being the creation date of the file opened last or else today, plus the
// store's ROTC flag and the roll journal.
Character ReadCharacter(state::Record& record, const std::string& today);

// The tech level a world's UWP names: its eighth character as a hex digit, else 0.
int TechLevelOf(const World& world);

// "Cr" and the amount with thousands separated by commas ("Cr40,000").
std::string Credits(int amount);

}  // namespace halvard::exporting
