#pragma once

#include "state/Record.h"

namespace halvard::career {

// Closes one year of service: one year of age with its aging rolls; after the fourth year of a
// term Promoted is cleared and the Reenlist page follows; otherwise the next year of the same
// term (the term line is logged) and then the Aide page (when specialAssignmentYear and Aide
// are true: the aide test of a special-assignment year), the GA page (Education 8 or more, or
// an officer) or the Assignment page.
void YearEnd(state::Record& record, bool specialAssignmentYear = false);

}  // namespace halvard::career
