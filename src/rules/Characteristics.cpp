/*
 * Characteristic rules: rolling the six characteristics at creation, raising or lowering one,
 * aging by a year, and finding the noble title. Every change goes to the store row, the header's
 * display texts (the Upp digits as Hx, AgeText, NobilityText) and the log. kCharacteristics ties
 * each rules key to its store row and its Upp index. IncAge drives aging through kAging and
 * DecAttribute, and RollCharacteristics ends by setting the noble title and resetting the term.
 */
#include "Characteristics.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <climits>
#include <optional>

#include "state/StoreValues.h"
#include "store/DatabaseFile.h"
#include "store/Text.h"

namespace halvard::rules {

using state::Record;
using store::Decimal;
using store::Hx;
using store::SameText;

namespace {

struct CharacteristicInfo {
  std::string_view key;       // as the rules write it: "Str"
  std::string_view row;       // the store row: "Strength"
  std::string_view logLabel;  // the roll's log label: "Strength="
};

// In the fixed order, which is also the order of HeaderFields::Upp.
constexpr std::array<CharacteristicInfo, 6> kCharacteristics = {{
    {"Str", "Strength", "Strength="},
    {"Dex", "Dexterity", "Dexterity="},
    {"End", "Endurance", "Endurance="},
    {"Int", "Intelligence", "Intelligence="},
    {"Edu", "Education", "Education="},
    {"Soc", "Social", "Social Standing="},
}};

// Case-insensitive match against the rules keys; no index for an unknown key.
std::optional<std::size_t> IndexOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kCharacteristics.size(); ++i) {
    if (SameText(kCharacteristics[i].key, key)) return i;
  }
  return std::nullopt;
}

// Adds delta to one characteristic within 0 to 15 and shows the new digit; false when the
// store failed.
bool Adjust(Record& record, std::size_t index, int delta) {
  const std::optional<int> value =
      record.store.AdjustCharacteristic(kCharacteristics[index].row, delta, 0, 15);
  if (!value) return false;
  // The Upp digit changes only after the store accepted the new value.
  record.header.Upp[index] = Hx(*value);
  return true;
}

// One aging check: at the listed ages, two dice at or above the target cost points.
struct AgingLoss {
  std::string_view key;
  int points;
  int target;
};
// The aging ages of a band: every fourth year from first to last.
struct AgingBand {
  int first;
  int last;
  std::array<AgingLoss, 4> losses;

  // The 34 to 46 band ages at 34, 38, 42 and 46; the 66 to 74 band ages at 66, 70 and 74.
  bool Ages(int age) const { return age >= first && age <= last && (age - first) % 4 == 0; }
};

// The zero-point "Int" losses of the first two bands are skipped without a roll.
constexpr std::array<AgingBand, 3> kAging = {{
    {34, 46, {{{"Str", 1, 8}, {"Dex", 1, 7}, {"End", 1, 8}, {"Int", 0, 0}}}},
    {50, 62, {{{"Str", 1, 9}, {"Dex", 1, 8}, {"End", 1, 9}, {"Int", 0, 0}}}},
    {66, 74, {{{"Str", 2, 9}, {"Dex", 2, 9}, {"End", 2, 9}, {"Int", 1, 9}}}},
}};

}  // namespace

void IncAttribute(Record& record, std::string_view text) {
  // "+1 Str".substr(3, 3) gives "Str". A text of three characters or fewer yields an empty key,
  // which matches nothing.
  const std::optional<std::size_t> index = IndexOfKey(text.size() > 3 ? text.substr(3, 3) : "");
  if (!index || !Adjust(record, *index, +1)) return;
  record.log.AddToLog(std::string(kCharacteristics[*index].key) + " +1");
}

void DecAttribute(Record& record, std::string_view key) {
  const std::optional<std::size_t> index = IndexOfKey(key);
  if (!index || !Adjust(record, *index, -1)) return;
  record.log.AddToLog("Aging: " + std::string(kCharacteristics[*index].key) + " -1");
}

void IncAge(Record& record) {
  // Age has no bounds; a store failure leaves the header and the log unchanged and skips aging.
  const std::optional<int> age = record.store.AdjustCharacteristic("Age", 1, INT_MIN, INT_MAX);
  if (!age) return;
  record.header.AgeText = Decimal(*age);
  record.log.AddToLog("Age=" + Decimal(*age));
  for (const AgingBand& band : kAging) {
    if (!band.Ages(*age)) continue;
    for (const AgingLoss& loss : band.losses) {
      if (loss.points == 0) continue;
      const bool lost =
          store::Roll(record.dice, record.rolls,
                      {"Aging " + std::string(loss.key) + " at " + std::to_string(*age),
                       2,
                       {},
                       loss.target}) >= loss.target;
      record.rolls.Outcome(lost ? std::string(loss.key) + " -" + std::to_string(loss.points)
                                : "no loss");
      if (!lost) continue;
      // Points are lost one at a time, so each loss is clamped at 0 and logged separately.
      for (int i = 0; i < loss.points; ++i) DecAttribute(record, loss.key);
    }
  }
}

void SetNobility(Record& record, std::string_view sex) {
  const int social = GetCharacteristic(record, "Social");
  record.header.NobilityText.clear();
  // The title is emptied first, so a social standing that drops below 11 also clears an earlier
  // title.
  if (social < 11) return;
  const std::string query = SameText(sex, "Female") ? "select Female from Nobility ORDER BY Social"
                                                    : "select Male from Nobility ORDER BY Social";
  std::optional<std::string> title;
  store::DatabaseFile rules(record.staticdbFile, record.messages,
                            store::DatabaseFile::Mode::ReadOnly);
  rules.Run([&](SQLite::Database& db) {
    SQLite::Statement select(db, query);
    // Rows are counted from 1 in ascending Social order, so Social 11 takes row 1 and 12 takes row
    // 2. With too few rows, title stays unset and the header stays empty.
    for (int row = 1; select.executeStep(); ++row) {
      if (row == social - 10) {
        title = select.getColumn(0).getString();
        return;
      }
    }
  });
  if (!title) return;
  record.header.NobilityText = *title;
  record.log.AddToLog("Noble Title=" + *title);
}

void RollCharacteristics(Record& record) {
  SetCharacteristic(record, "Age", 18);
  record.header.AgeText = "18";
  record.log.AddToLog("Age=18");
  for (std::size_t i = 0; i < kCharacteristics.size(); ++i) {
    const int value =
        store::Roll(record.dice, record.rolls, {std::string(kCharacteristics[i].row), 2});
    SetCharacteristic(record, kCharacteristics[i].row, value);
    record.header.Upp[i] = Hx(value);
    record.log.AddToLog(std::string(kCharacteristics[i].logLabel) + Hx(value));
  }
  // The title needs Social, which is set in the loop above.
  SetNobility(record, record.header.SexText());
  record.SetTerm(0, 0);
}

}  // namespace halvard::rules
