/*
 * Promotes the character: Rank rises by one, then the rules' Ranks rows of its kind are walked in
 * rank order to the new rank's title, which is shown and logged.
 */
#include "Rank.h"

#include <climits>
#include <optional>

#include "rules/RulesDatabase.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

void IncRank(state::Record& record) {
  const std::optional<int> rank = record.store.AdjustCharacteristic("Rank", 1, INT_MIN, INT_MAX);
  if (!rank) return;
  const bool officer = GetFlag(record, "Officer");
  const char* query = officer ? "select Title from Ranks where Type = 'Officer' ORDER BY Rank"
                              : "select Title from Ranks where Type = 'Enlisted' ORDER BY Rank";
  std::optional<std::string> title;
  int row = 0;
  rules::RulesDatabase(record).Walk(query, [&](SQLite::Statement& statement) {
    // The walk stops at the rank-th row: at rank 3, rows 1 and 2 return false and row 3 gives the
    // title.
    if (++row < *rank) return false;
    title = statement.getColumn(0).getString();
    return true;
  });
  if (!title) return;
  if (store::SameText(*title, "Major") && store::SameText(GetText(record, "Service"), "Marines")) {
    title = "Force Commander";
  }
  record.header.RankText = *title;
  record.log.AddToLog("Promoted to " + *title);
}

}  // namespace halvard::career
