#include "MusteringOut.h"

#include "SkillList.h"
#include "rules/RulesDatabase.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

namespace {

// Calls take(row) on the first row of the query with that service and roll.
template <class Take>
void FirstBenefit(store::Record& record, const char* query, std::string_view service, int roll,
                  Take&& take) {
  rules::RulesDatabase(record).Walk(query, [&](SQLite::Statement& row) {
    if (!SameText(row.getColumn("Service").getString(), service) ||
        row.getColumn("Roll").getInt() != roll) {
      return false;
    }
    take(row);
    return true;
  });
}

// Calls take(row) on every row of the query with that service; false when the database failed.
template <class Take>
bool EveryBenefit(store::Record& record, const char* query, std::string_view service, Take&& take) {
  return rules::RulesDatabase(record).Walk(query, [&](SQLite::Statement& row) {
    if (SameText(row.getColumn("Service").getString(), service)) take(row);
    return false;
  });
}

}  // namespace

int GetCashBenefit(store::Record& record, std::string_view service) {
  const int die = store::Roll1Die(record.dice);
  const int total = die + (Gambling(record) ? 1 : 0);
  int credits = 0;
  FirstBenefit(record, "select * from Cash", service, total,
               [&](SQLite::Statement& row) { credits = row.getColumn("Benefit").getInt(); });
  return credits;
}

std::string GetMaterialBenefit(store::Record& record, std::string_view service,
                               bool colonelBoxChecked) {
  const int total = store::Roll1Die(record.dice) + (colonelBoxChecked ? 1 : 0);
  std::string benefit;
  FirstBenefit(record, "select * from Material", service, total,
               [&](SQLite::Statement& row) { benefit = row.getColumn("Benefit").getString(); });
  return benefit;
}

std::vector<int> GetCashSet(store::Record& record, std::string_view service) {
  std::vector<int> credits;
  if (!EveryBenefit(
          record, "select * from Cash ORDER BY Roll", service,
          [&](SQLite::Statement& row) { credits.push_back(row.getColumn("Benefit").getInt()); })) {
    credits.clear();
  }
  return credits;
}

std::vector<std::string> GetMaterialSet(store::Record& record, std::string_view service) {
  std::vector<std::string> benefits;
  if (!EveryBenefit(record, "select * from Material ORDER BY Roll", service,
                    [&](SQLite::Statement& row) {
                      benefits.push_back(row.getColumn("Benefit").getString());
                    })) {
    benefits.clear();
  }
  return benefits;
}

}  // namespace halvard::career
