/*
 * Gives the rules named access to four of the store's list tables: decorations, special
 * assignments, cross-training arms and benefits. Each function passes the matching ListTable to
 * CharacterStore, so names compare ignoring case, and adding a name that is already in a counted
 * list raises its count.
 */
#include "CareerLists.h"

#include "Text.h"

namespace halvard::store {

namespace {
constexpr std::string_view kAidSociety = "Vorlans' Aid";
}  // namespace

void AddDecoration(Record& record, const std::string& name) {
  record.store.AddToList(kDecorationsList, name);
}
void DeleteDecorations(Record& record) {
  record.store.DeleteAll(kDecorationsList);
}
std::vector<std::string> GetDecorations(Record& record) {
  return record.store.ReadAll(kDecorationsList);
}

void AddSA(Record& record, const std::string& name) {
  record.store.AddToList(kSpecialAssignmentsList, name);
}
void DeleteSAs(Record& record) {
  record.store.DeleteAll(kSpecialAssignmentsList);
}
std::vector<std::string> GetSAs(Record& record) {
  return record.store.ReadAll(kSpecialAssignmentsList);
}

// CrossTraining has no count column, so adding an arm that is already listed leaves its row
// unchanged.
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
  // Only the aid society benefit is added with raiseExisting false: a repeat keeps its count, and
  // AddToList reports AlreadyThere, which is logged. Every other benefit adds 1 to its Number.
  const bool aid = SameText(name, kAidSociety);
  if (record.store.AddToList(kBenefitsList, name, !aid) == ListAdd::AlreadyThere) {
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

}  // namespace halvard::store
