/*
 * Closes a year of service: ages the character, then picks the next page from the year just ended,
 * the aide test, Education and the officer flag.
 */
#include "YearEnd.h"

#include "rules/Characteristics.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

void YearEnd(state::Record& record, bool specialAssignmentYear) {
  rules::IncAge(record);
  auto& store = record.store;
  const int year = GetCharacteristic(store, "Assignment");
  // The fourth year returns before SetTerm, so the term is not advanced here.
  if (year == 4) {
    record.work.Promoted = false;
    state::ShowPage(record, state::kReenlistPage);
    return;
  }
  const int term = GetCharacteristic(store, "Term");
  record.SetTerm(term, year + 1);
  const bool officer = GetFlag(store, "Officer");
  const int education = GetCharacteristic(store, "Education");
  if (specialAssignmentYear && record.work.Aide) {
    state::ShowPage(record, state::kAidePage);
  } else if (education >= 8 || officer) {
    state::ShowPage(record, state::kGAPage);
  } else {
    state::ShowPage(record, state::kAssignmentPage);
  }
}

}  // namespace halvard::career
