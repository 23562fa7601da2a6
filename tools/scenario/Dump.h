#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sequence/Controller.h"

namespace halvard::scenario {

// The parts of the state a dump can print, in the order it prints them.
enum DumpSection : unsigned {
  kDumpPanel = 1u << 0,   // the page shown, the service page, every page's controls and labels
  kDumpPage = 1u << 1,    // the same for the page shown alone (none while the panel is hidden)
  kDumpFields = 1u << 2,  // the header fields of the main window
  kDumpStore = 1u << 3,   // every scalar row of the store
  kDumpLists = 1u << 4,   // the read-all texts of the lists
  kDumpWork = 1u << 5,    // the working values
  kDumpLog = 1u << 6,     // the creation log
  kDumpRolls = 1u << 7,   // the roll journal
};

// What a bare dump prints: the whole state, the roll journal aside.
inline constexpr unsigned kDumpWhole =
    kDumpPanel | kDumpFields | kDumpStore | kDumpLists | kDumpWork | kDumpLog;

// The section a script names ("panel", "page", "fields", "store", "lists", "work", "log",
// "rolls"); nothing for any other word.
std::optional<DumpSection> DumpSectionNamed(std::string_view name);

// The section names in printing order, for messages.
std::string DumpSectionNames();

// Writes the sections asked for, one item a line, in the fixed order of DumpSection whatever
// the order of the bits: "page"/"service_page", then "control" and "label" lines of the page
// panel; "field", "store", "list", "work" lines; "log| "/"log*| " lines; "roll| " lines.
void Dump(sequence::Controller& controller, unsigned sections, std::ostream& out);

// Line ends written as \n, so that every item stays on one line.
std::string OneLine(const std::string& text);

}  // namespace halvard::scenario
