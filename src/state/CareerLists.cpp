/*
 * Keeps the character's four career lists in the record's store. Each pair of Add overloads
 * funnels into one AddToList call on the matching list, while Delete, Get and Has are direct store
 * calls on that list.
 */
#include "CareerLists.h"

#include "store/Text.h"

namespace halvard::state {

using store::kBenefitsList;
using store::kCrossTrainingList;
using store::kDecorationsList;
using store::kSpecialAssignmentsList;
using store::ListAdd;
using store::SameText;

namespace {
constexpr std::string_view kAidSociety = "Vorlans' Aid";
}  // namespace

void AddDecoration(Record& record, const std::string& name) {
  AddDecoration(record, name, 1);
}
// A times of zero or less skips the store call entirely; the same rule holds for AddSA and
// AddBenefit.
void AddDecoration(Record& record, const std::string& name, int times) {
  if (times > 0) record.store.AddToList(kDecorationsList, name, true, times);
}
void DeleteDecorations(Record& record) {
  record.store.DeleteAll(kDecorationsList);
}
std::vector<std::string> GetDecorations(Record& record) {
  return record.store.ReadAll(kDecorationsList);
}

void AddSA(Record& record, const std::string& name) {
  AddSA(record, name, 1);
}
void AddSA(Record& record, const std::string& name, int times) {
  if (times > 0) record.store.AddToList(kSpecialAssignmentsList, name, true, times);
}
void DeleteSAs(Record& record) {
  record.store.DeleteAll(kSpecialAssignmentsList);
}
std::vector<std::string> GetSAs(Record& record) {
  return record.store.ReadAll(kSpecialAssignmentsList);
}

// Uses the store's two-argument AddToList, unlike the counted lists, which pass true and a count.
void AddXT(Record& record, const std::string& arm) {
  record.store.AddToList(kCrossTrainingList, arm);
}
void DeleteXT(Record& record) {
  record.store.DeleteAll(kCrossTrainingList);
}
std::vector<std::string> GetXTSet(Record& record) {
  return record.store.ReadAll(kCrossTrainingList);
}

void AddBenefit(Record& record, const std::string& name) {
  AddBenefit(record, name, 1);
}
// For the aid society the count is forced to 1 and the third argument is false. The log line
// appears when the name was already listed, or when it was newly inserted with times above 1.
// Example: AddBenefit(record, "vorlans' aid", 3) on an empty list inserts once and logs once.
void AddBenefit(Record& record, const std::string& name, int times) {
  if (times < 1) return;
  const bool aid = SameText(name, kAidSociety);
  const ListAdd added = record.store.AddToList(kBenefitsList, name, !aid, aid ? 1 : times);
  if (added == ListAdd::AlreadyThere || (aid && added == ListAdd::Inserted && times > 1)) {
    record.log.AddToLog("Vorlans' Aid already earned");
  }
}
void DeleteBenefits(Record& record) {
  record.store.DeleteAll(kBenefitsList);
}
std::vector<std::string> GetBenefits(Record& record) {
  return record.store.ReadAll(kBenefitsList);
}
bool HasBenefit(Record& record, std::string_view name) {
  return record.store.Has(kBenefitsList, name);
}

}  // namespace halvard::state
