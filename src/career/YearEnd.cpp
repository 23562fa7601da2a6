#include "YearEnd.h"

#include "store/Characteristics.h"
#include "store/Text.h"

namespace halvard::career {

void YearEnd(store::Record& record, bool specialAssignmentYear) {
  store::IncAge(record);
  auto& store = record.store;
  const int year = store.GetInt("SELECT Value FROM Characteristics WHERE Attribute = 'Assignment'");
  if (year == 4) {
    record.work.Promoted = false;
    store::ShowPage(record, store::kReenlistPage);
    return;
  }
  const int term = store.GetInt("SELECT Value FROM Characteristics WHERE Attribute = 'Term'");
  record.SetTerm(term, year + 1);
  const bool officer = store.GetBool("SELECT Value FROM Booleans WHERE Attribute = 'Officer'");
  const int education =
      store.GetInt("SELECT Value FROM Characteristics WHERE Attribute = 'Education'");
  if (specialAssignmentYear && record.work.Aide) {
    store::ShowPage(record, store::kAidePage);
  } else if (education >= 8 || officer) {
    store::ShowPage(record, store::kGAPage);
  } else {
    store::ShowPage(record, store::kAssignmentPage);
  }
}

}  // namespace halvard::career
