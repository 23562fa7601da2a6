#pragma once

#include <string>

namespace halvard::state {

// Values of the generation in progress that are held in memory, not in the store. A
// default-constructed set is the set after a reset.
struct WorkingValues {
  std::string GAssignment;
  std::string UAssignment;
  std::string SAssignment;
  std::string SkillSelection;
  int GADM = 0;
  bool FirstTerm = false;
  bool Promoted = false;
  bool Aide = false;
  std::string creation_date;
};

}  // namespace halvard::state
