#include "Assignment.h"

#include "YearEnd.h"

namespace halvard::career {

void DoAssignment(store::Record& record) {
  YearEnd(record);
}

}  // namespace halvard::career
