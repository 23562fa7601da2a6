/*
 * Builds a finished Army character for tests by filling every header field and setting the flags,
 * the pension and the cash. It then adds special assignments, decorations, skills and benefits.
 * Each list gets one repeated entry and entries out of alphabetical order, so tests can see how
 * lists treat duplicates and ordering.
 */
#include "FinishedCharacter.h"

#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::test {

void MakeFinishedCharacter(state::Record& record) {
  state::HeaderFields& h = record.header;
  h.NameText = "Test Character";
  h.NobilityText = "Baron";
  h.Upp = {"7", "8", "9", "A", "B", "C"};
  h.AgeText = "34";
  h.HomeTL = 12;
  h.RankText = "Captain";
  h.ServiceText = "Army";
  h.ArmText = "Infantry";
  h.TermText = "4";

  store::CharacterStore& s = record.store;
  SetFlag(s, "Academy", true);
  SetFlag(s, "College", false);
  SetFlag(s, "Honors", true);
  SetFlag(s, "ROTC", false);
  SetFlag(s, "Retired", true);
  SetCharacteristic(s, "Pension", 4000);
  SetCharacteristic(s, "Cash", 25000);

  for (const char* sa :
       {"OCS", "Cross Training-Cavalry", "Commando School", "Cross Training-Cavalry"}) {
    state::AddSA(record, sa);
  }
  for (const char* award :
       {"MCUF", "Combat Service Ribbon", "Purple Heart", "Combat Service Ribbon"}) {
    state::AddDecoration(record, award);
  }
  for (const char* skill : {"Rifle", "Tactics", "Brawling", "Rifle", "Leader"}) {
    // Skills go straight into the store's skills list, while the other lists go through the state
    // helpers.
    s.AddToList(store::kSkillsList, skill);
  }
  for (const char* benefit : {"Low Passage", "Rifle", "High Passage", "Low Passage"}) {
    state::AddBenefit(record, benefit);
  }
}

}  // namespace halvard::test
