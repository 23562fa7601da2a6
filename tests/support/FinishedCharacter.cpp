#include "FinishedCharacter.h"

#include "store/CareerLists.h"

namespace halvard::testing {

void MakeFinishedCharacter(store::Record& record) {
  store::HeaderFields& h = record.header;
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
  s.SaveBool("SELECT Value FROM Booleans WHERE Attribute = 'Academy'", true);
  s.SaveBool("SELECT Value FROM Booleans WHERE Attribute = 'College'", false);
  s.SaveBool("SELECT Value FROM Booleans WHERE Attribute = 'Honors'", true);
  s.SaveBool("SELECT Value FROM Booleans WHERE Attribute = 'ROTC'", false);
  s.SaveBool("SELECT Value FROM Booleans WHERE Attribute = 'Retired'", true);
  s.SaveInt("SELECT Value FROM Characteristics WHERE Attribute = 'Pension'", 4000);
  s.SaveInt("SELECT Value FROM Characteristics WHERE Attribute = 'Cash'", 25000);

  for (const char* sa :
       {"OCS", "Cross Training-Cavalry", "Commando School", "Cross Training-Cavalry"}) {
    store::AddSA(record, sa);
  }
  for (const char* award :
       {"MCUF", "Combat Service Ribbon", "Purple Heart", "Combat Service Ribbon"}) {
    store::AddDecoration(record, award);
  }
  for (const char* skill : {"Rifle", "Tactics", "Brawling", "Rifle", "Leader"}) {
    s.AddToList(store::kSkillsList, skill);
  }
  for (const char* benefit : {"Low Passage", "Rifle", "High Passage", "Low Passage"}) {
    store::AddBenefit(record, benefit);
  }
}

}  // namespace halvard::testing
