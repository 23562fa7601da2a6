/*
 * Reads the store's four counted lists (special assignments, decorations, skills, benefits) for
 * the writer. Three helpers do the work: a count from the number of rows, and names and numbers
 * from the rows' fields in the order Rows gives them. Each public function only picks its list
 * table.
 */
#include "CountedLists.h"

namespace halvard::charfile {

namespace {

std::vector<std::string> Names(state::Record& record, const store::ListTable& list) {
  std::vector<std::string> names;
  for (store::ListRow& row : record.store.Rows(list)) names.push_back(std::move(row.name));
  return names;
}

std::vector<int> Numbers(state::Record& record, const store::ListTable& list) {
  std::vector<int> numbers;
  for (const store::ListRow& row : record.store.Rows(list)) numbers.push_back(row.count);
  return numbers;
}

int Count(state::Record& record, const store::ListTable& list) {
  // Count, Names and Numbers each call Rows on their own, so a list is read three times. Their
  // results can only be paired because Rows returns the same order each time.
  return static_cast<int>(record.store.Rows(list).size());
}

}  // namespace

int SACount(state::Record& record) {
  return Count(record, store::kSpecialAssignmentsList);
}
std::vector<std::string> SANames(state::Record& record) {
  return Names(record, store::kSpecialAssignmentsList);
}
std::vector<int> SANumbers(state::Record& record) {
  return Numbers(record, store::kSpecialAssignmentsList);
}
int AwardCount(state::Record& record) {
  return Count(record, store::kDecorationsList);
}
std::vector<std::string> AwardNames(state::Record& record) {
  return Names(record, store::kDecorationsList);
}
std::vector<int> AwardNumbers(state::Record& record) {
  return Numbers(record, store::kDecorationsList);
}
int SkillCount(state::Record& record) {
  return Count(record, store::kSkillsList);
}
std::vector<std::string> SkillNames(state::Record& record) {
  return Names(record, store::kSkillsList);
}
std::vector<int> SkillNumbers(state::Record& record) {
  return Numbers(record, store::kSkillsList);
}
int PossessionCount(state::Record& record) {
  return Count(record, store::kBenefitsList);
}
std::vector<std::string> PossessionNames(state::Record& record) {
  return Names(record, store::kBenefitsList);
}
std::vector<int> PossessionNumbers(state::Record& record) {
  return Numbers(record, store::kBenefitsList);
}

}  // namespace halvard::charfile
