/*
 * Fills a record with one complete character for round-trip tests. It first resets the record and
 * writes a creation log whose lines include a tab, an empty line and markup-like characters. It
 * then sets the header's texts, the store's characteristics and flags, and the counted lists
 * through the state helpers, with some names added more than once.
 */
#include "RoundTripCharacter.h"

#include <string>

#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::test {

void MakeRoundTripCharacter(state::Record& record) {
  // Everything below is added on top of what this leaves, so it runs first.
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
  state::HeaderFields& header = record.header;
  header.NameText = "Sgt. \"Ráðhildur\" O'Neill & <Søn>";
  header.HomeTL = 12;
  header.NobilityText = "Baronet";
  // Each value goes both into the store, by row name, and into the header's Upp texts, so the two
  // agree.
  const int upp[6] = {9, 10, 7, 8, 12, 11};
  const char* rows[6] = {"Strength",     "Dexterity", "Endurance",
                         "Intelligence", "Education", "Social"};
  for (int i = 0; i < 6; ++i) {
    SetCharacteristic(record, rows[i], upp[i]);
    header.Upp[i] = store::Hx(upp[i]);
  }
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

  state::AddSA(record, "Commando School");
  state::AddSA(record, "Cross Training-Cavalry");
  // The second add of the same name gives the list a repeated entry, as the second MCUF and Low
  // Passage do.
  state::AddSA(record, "Cross Training-Cavalry");
  state::AddDecoration(record, "Purple Heart");
  state::AddDecoration(record, "MCUF");
  state::AddDecoration(record, "MCUF");
  // Rifle is added twice among the skills.
  for (const char* skill : {"Rifle", "Tactics", "Rifle", "Vacc Suit", "Leadership"}) {
    record.store.AddToList(store::kSkillsList, skill);
  }
  state::AddBenefit(record, "Vorlans' Aid");
  state::AddBenefit(record, "Low Passage");
  state::AddBenefit(record, "Low Passage");
  state::AddXT(record, "Infantry");
}

}  // namespace halvard::test
