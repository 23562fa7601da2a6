/*
 * Holds one character in progress together with the store, log, roll journal, header, working
 * values and panel. The four-argument constructor delegates to the five-argument one with a shared
 * NoChoices. SetTerm writes Term and Assignment through the store helpers and logs one bold line.
 * ResetRecord clears the store rows, the header texts, the working values, the panel, the log and
 * the rolls.
 */
#include "Record.h"

#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::state {

using store::Choices;
using store::Decimal;
using store::Dice;
using store::Messages;

namespace {
// A function-local static gives one NoChoices shared by every record built without choices, and it
// lives until the program ends, so the reference each record keeps never dangles.
Choices& Unanswered() {
  static store::NoChoices none;
  return none;
}
}  // namespace

Record::Record(const std::string& chardbFile, std::string staticdbFile_, Messages& messages_,
               Dice& dice_)
    : Record(chardbFile, std::move(staticdbFile_), messages_, dice_, Unanswered()) {}

Record::Record(const std::string& chardbFile, std::string staticdbFile_, Messages& messages_,
               Dice& dice_, Choices& choices_)
    : messages(messages_),
      dice(dice_),
      choices(choices_),
      staticdbFile(std::move(staticdbFile_)),
      store(chardbFile, messages_) {}

void Record::SetTerm(int term, int year) {
  SetCharacteristic(*this, "Term", term);
  header.TermText = Decimal(term);
  SetCharacteristic(*this, "Assignment", year);
  log.AddToLog("Term " + Decimal(term) + " Assignment " + Decimal(year));
  log.SetLastBold();
}

void Record::ResetRecord() {
  store.ResetRows();
  // Each digit is cleared in place, so Upp keeps its size.
  for (std::string& digit : header.Upp) digit.clear();
  header.NobilityText.clear();
  header.AgeText.clear();
  header.TermText.clear();
  header.RankText.clear();
  header.ServiceText.clear();
  header.ArmText.clear();
  work = WorkingValues{};
  panel.ResetForNewCharacter();
  log.Clear();
  rolls.Clear();
}

}  // namespace halvard::state
