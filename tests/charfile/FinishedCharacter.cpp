/*
 * Fills a store::Record with a finished character for tests: it resets the record, writes a
 * creation log, sets header display text, and stores characteristic and flag rows. It then adds
 * list entries, some of them twice. Log lines, the name and nobility use quotes, ampersands, angle
 * brackets, tabs and non-ASCII text, so writing the record out exercises escaping.
 */
#include "FinishedCharacter.h"

#include <string>

#include "store/CareerLists.h"
#include "store/Characteristics.h"

namespace halvard::testing {

namespace {

// The row name is spliced into the SQL text between single quotes, so callers pass only fixed
// attribute names without quotes.
void SetCharacteristic(store::Record& record, const std::string& row, int value) {
  record.store.SaveInt("SELECT Value FROM Characteristics WHERE Attribute = '" + row + "'", value);
}
void SetFlag(store::Record& record, const std::string& row, bool value) {
  record.store.SaveBool("SELECT Value FROM Booleans WHERE Attribute = '" + row + "'", value);
}

}  // namespace

void MakeFinishedCharacter(store::Record& record) {
  // Reset comes first so that everything set below is the record's whole state.
  record.ResetRecord();
  record.log.AddToLog("Age=18");
  record.log.AddToLog("Strength=9");
  record.SetTerm(1, 1);
  record.log.AddToLog("Enlisted in Army");
  record.log.AddToLog("Rifle +1");
  record.log.AddToLog("");
  record.log.AddToLog("Awarded the Purple Heart");
  record.log.AddToLog("\tindented & <odd> \"line\" ünïcode");
  record.log.AddToLog("Cash benefit: CR20000");
  store::HeaderFields& header = record.header;
  header.NameText = "Sgt. \"Ráðhildur\" O'Neill & <Søn>";
  header.HomeTL = 12;
  header.NobilityText = "Baronet";
  // Each characteristic is stored as an integer row, and the header is set from the same number so
  // the two stay in step.
  const int upp[6] = {9, 10, 7, 8, 12, 11};
  const char* rows[6] = {"Strength",     "Dexterity", "Endurance",
                         "Intelligence", "Education", "Social"};
  for (int i = 0; i < 6; ++i) {
    SetCharacteristic(record, rows[i], upp[i]);
    header.Upp[i] = store::Hx(upp[i]);
  }
  // The stored age and AgeText carry the same value, as do Term and TermText below.
  SetCharacteristic(record, "Age", 34);
  header.AgeText = "34";
  header.ServiceText = "Army";
  header.ArmText = "Infantry";
  header.RankText = "Major";
  header.TermText = "4";
  SetCharacteristic(record, "Term", 4);
  SetCharacteristic(record, "Assignment", 4);
  SetCharacteristic(record, "Rank", 4);
  SetCharacteristic(record, "Cash", 20000);
  SetCharacteristic(record, "Pension", 4000);
  SetFlag(record, "College", true);
  SetFlag(record, "Honors", true);
  SetFlag(record, "Officer", true);
  SetFlag(record, "Retired", true);
  SetFlag(record, "Pension", true);

  // Repeated names (a cross-training assignment, MCUF, Rifle, Low Passage) leave the lists holding
  // duplicate entries.
  store::AddSA(record, "Commando School");
  store::AddSA(record, "Cross Training-Cavalry");
  store::AddSA(record, "Cross Training-Cavalry");
  store::AddDecoration(record, "Purple Heart");
  store::AddDecoration(record, "MCUF");
  store::AddDecoration(record, "MCUF");
  for (const char* skill : {"Rifle", "Tactics", "Rifle", "Vacc Suit", "Leadership"}) {
    record.store.AddToList(store::kSkillsList, skill);
  }
  store::AddBenefit(record, "Vorlans' Aid");
  store::AddBenefit(record, "Low Passage");
  store::AddBenefit(record, "Low Passage");
  store::AddXT(record, "Infantry");
}

}  // namespace halvard::testing
