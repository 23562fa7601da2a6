#pragma once

#include "state/Record.h"

namespace halvard::career {

// Raises the rank by one, shows the title of the new rank (the N-th "Officer" or "Enlisted"
// row of the rules' Ranks by rank order, "Force Commander" for a Marine "Major") and logs
// "Promoted to " and the title. A store failure changes nothing; a rules database that cannot
// be read, or has no row for the new rank, leaves the rank raised and the title and log as
// they were.
void IncRank(state::Record& record);

}  // namespace halvard::career
