#pragma once

#include <ostream>

#include "sequence/Controller.h"

namespace halvard::scenario {

// Writes the whole state, one item a line: page, service page, header fields, every scalar row
// of the store, the lists, the working values, every control and run-time label of the page
// panel, the log.
void Dump(sequence::Controller& controller, std::ostream& out);

// Writes the roll journal, one "roll| " line a roll, in order.
void DumpRolls(const store::RollJournal& rolls, std::ostream& out);

// Line ends written as \n, so that every item stays on one line.
std::string OneLine(const std::string& text);

}  // namespace halvard::scenario
