#include "MusteringOut.h"

#include "SkillList.h"
#include "rules/RulesDatabase.h"
#include "store/Text.h"

namespace halvard::career {

using store::SameText;

int GetCashBenefit(store::Record& record, std::string_view service) {
  const int die = store::Roll1Die(record.dice);
  const int total = die + (Gambling(record) ? 1 : 0);
  int credits = 0;
  rules::RulesDatabase(record).FirstOfRoll(
      "select * from Cash", "Service", service, total,
      [&](SQLite::Statement& row) { credits = row.getColumn("Benefit").getInt(); });
  return credits;
}

std::string GetMaterialBenefit(store::Record& record, std::string_view service,
                               bool colonelBoxChecked) {
  const int total = store::Roll1Die(record.dice) + (colonelBoxChecked ? 1 : 0);
  std::string benefit;
  rules::RulesDatabase(record).FirstOfRoll(
      "select * from Material", "Service", service, total,
      [&](SQLite::Statement& row) { benefit = row.getColumn("Benefit").getString(); });
  return benefit;
}

std::vector<int> GetCashSet(store::Record& record, std::string_view service) {
  std::vector<int> credits;
  if (!rules::RulesDatabase(record).EveryOfKey(
          "select * from Cash ORDER BY Roll", "Service", service,
          [&](SQLite::Statement& row) { credits.push_back(row.getColumn("Benefit").getInt()); })) {
    credits.clear();
  }
  return credits;
}

std::vector<std::string> GetMaterialSet(store::Record& record, std::string_view service) {
  std::vector<std::string> benefits;
  if (!rules::RulesDatabase(record).EveryOfKey(
          "select * from Material ORDER BY Roll", "Service", service, [&](SQLite::Statement& row) {
            benefits.push_back(row.getColumn("Benefit").getString());
          })) {
    benefits.clear();
  }
  return benefits;
}

void PrepareMusterPage(store::Record&) {}

void MusterButton_Action(store::Record&) {}

}  // namespace halvard::career
