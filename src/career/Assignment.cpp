#include "Assignment.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CascadeSkills.h"
#include "Rank.h"
#include "SkillList.h"
#include "SkillTables.h"
#include "Training.h"
#include "YearEnd.h"
#include "rules/AssignmentLookups.h"
#include "rules/Characteristics.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Dice.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

bool IsCombatMission(std::string_view mission) {
  return SameText(mission, "Counter Insurgency") || SameText(mission, "Police Action") ||
         SameText(mission, "Raid");
}

void Decorate(state::Record& record, const std::string& decoration, const std::string& line) {
  state::AddDecoration(record, decoration);
  record.log.AddToLog(line);
}

// The yearly promotion roll. An officer already promoted this term makes none; at the top rank
// of his type a successful roll changes nothing.
void PromotionRoll(state::Record& record, const std::string& arm, bool officer) {
  if (officer && record.work.Promoted) return;
  if (!rules::GetPromotion(record, arm)) return;
  const int rank = GetCharacteristic(record, "Rank");
  if (officer && rank < 10) {
    IncRank(record);
    record.work.Promoted = true;
  } else if (!officer && rank < 9) {
    IncRank(record);
  }
}

void UnitAssignment(state::Record& record, const std::string& arm) {
  state::WorkingValues& work = record.work;
  const bool officer = GetFlag(record, "Officer");
  // The aide's chosen unit post is served now, whatever the aide's rank: the next year rolls
  // its general assignment again.
  work.Aide = false;
  record.log.AddToLog(officer ? "Assigned to active duty unit " + work.GAssignment
                              : std::string("Assigned to active duty unit"));

  work.UAssignment = rules::GetUA(record, arm);
  record.log.AddToLog("Mission: " + work.UAssignment);
  const bool combat = IsCombatMission(work.UAssignment);

  const int survival = rules::GetSurvival(record, arm);
  if (survival == 0) {
    record.log.AddToLog("Character suffered death");
    record.log.AddToLog("Press Roll to start over");
    state::ShowPage(record, state::kFinalPage);
    return;
  }
  if (survival < 0) {
    record.log.AddToLog("Character injured");
    if (combat) Decorate(record, "Purple Heart", "Awarded the Purple Heart");
  }
  if (combat) Decorate(record, "Combat Service Ribbon", "Awarded Combat Service Ribbon");
  if (officer && SameText(work.GAssignment, "Command")) {
    Decorate(record, "Command Ribbon", "Awarded Command Ribbon");
  }
  switch (rules::GetDecoration(record, arm)) {
    case 1:
      Decorate(record, "MCUF", "Awarded the MCUF");
      break;
    case 2:
      Decorate(record, "MCG", "Awarded the MCG");
      break;
    case 3:
      Decorate(record, "SEH", "Awarded the SEH");
      break;
    default:
      break;
  }
  PromotionRoll(record, arm, officer);

  if (rules::GetSkill(record, arm)) {
    // The Skill page rolls the skill and ends the year.
    state::ShowPage(record, state::kSkillPage);
    return;
  }
  YearEnd(record);
}

// The instructor test: a character with a skill of the list at level 2 or more teaches
// ("Instruction") and learns nothing else. Logs the assignment line either way.
bool Instructs(state::Record& record, const std::vector<std::string>& list) {
  const std::string& assignment = record.work.SAssignment;
  if (SkillLevel2(record, list)) {
    record.log.AddToLog("Assigned to " + assignment + " as instructor");
    AwardSkill(record, "Instruction");
    return true;
  }
  record.log.AddToLog("Assigned to " + assignment);
  return false;
}

// Each skill of the list on one die of `target` or more, in order.
void TeachOnRoll(state::Record& record, const std::vector<std::string>& skills, int target) {
  for (const std::string& skill : skills) {
    if (store::Roll(record.dice, record.rolls,
                    {record.work.SAssignment + " " + skill, 1, {}, target}) >= target)
      AwardSkill(record, skill);
  }
}

// A course whose instructors are the characters with a skill of its list, which it teaches each
// on one die of `target` or more.
void Course(state::Record& record, const std::vector<std::string>& skills, int target) {
  if (!Instructs(record, skills)) TeachOnRoll(record, skills, target);
}

void CommandoSchool(state::Record& record) {
  // The weapons, blades and field skills the school teaches.
  static const std::vector<std::string> kInstructorSkills = {
      "Brawling",
      "Rifle",
      "Carbine",
      "Assault Rifle",
      "Advanced Combat Rifle",
      "Gauss Rifle",
      "Revolver",
      "Automatic Pistol",
      "Submachinegun",
      "Laser Carbine",
      "Laser Rifle",
      "Snub Pistol",
      "Accelerator Rifle",
      "High Energy Weapons",
      "Automatic Rifle",
      "Light Machine Gun",
      "Demolition",
      "Survival",
      "Recon",
      "Vacc Suit",
      "Dagger",
      "Blade",
      "Foil",
      "Cutlass",
      "Sword",
      "Broadsword",
      "Spear",
      "Halberd",
      "Pike",
      "Cudgel",
      "Bayonet",
  };
  if (!Instructs(record, kInstructorSkills)) {
    CommandoSchoolLessons(record);
  }
  state::AddXT(record, "Commando");
}

void OfficerCandidateSchool(state::Record& record, const std::string& arm) {
  record.log.AddToLog("Assigned to " + record.work.SAssignment);
  CascadeAward(record, GetSkillTableSkill(record, "Command"), kCommandCascadeSet, true);
  AwardSkill(record, GetSkillTableSkill(record, "Staff"));
  CascadeAward(record, GetMOSSkill(record, arm), kMOSCascadeSet, false);
  SetFlag(record, "Officer", true);
  SetCharacteristic(record, "Rank", 0);
  IncRank(record);
  record.work.Promoted = true;
}

// The attache's and the aide's post: a step up in society, the title recomputed.
void SocialPost(state::Record& record) {
  record.log.AddToLog("Assigned to " + record.work.SAssignment);
  rules::IncAttribute(record, "+1 Soc");
  rules::SetNobility(record, record.header.SexText());
}

void MilitaryAttache(state::Record& record) {
  SocialPost(record);
  if (GetCharacteristic(record, "Rank") < 10) {
    IncRank(record);
    record.work.Promoted = true;
  }
}

void GeneralOfficersAide(state::Record& record) {
  SocialPost(record);
  record.work.Aide = true;
  // After the last year of a term the Reenlist page comes first: the aide chooses his next
  // assignment when the next term begins. The empty choice marks it as still to be made.
  if (GetCharacteristic(record, "Assignment") == 4) {
    record.work.GAssignment.clear();
    record.work.SAssignment.clear();
  }
}

void SpecialAssignment(state::Record& record, const std::string& arm) {
  state::WorkingValues& work = record.work;
  if (work.Aide) {
    work.Aide = false;
  } else {
    work.SAssignment = rules::GetSa(record);
  }
  if (SameText(work.SAssignment, "Military Attache/Aide")) {
    work.SAssignment = store::Roll(record.dice, record.rolls, {"Military Attache/Aide", 1}) <= 4
                           ? "Military Attache"
                           : "General Officer's Aide";
    record.rolls.Outcome(work.SAssignment);
  }
  const std::string assignment = work.SAssignment;
  if (!SameText(assignment, "Cross Training")) state::AddSA(record, assignment);

  if (SameText(assignment, "Cross Training")) {
    record.log.AddToLog("Assigned to " + assignment);
    // The XT page's Continue ends the year.
    state::ShowPage(record, state::kXTPage);
    return;
  }
  if (SameText(assignment, "Commando School")) {
    CommandoSchool(record);
  } else if (SameText(assignment, "Protected Forces Training")) {
    Course(record, {"Vacc Suit", "Zero-G Combat"}, 3);
  } else if (SameText(assignment, "Recruiting")) {
    record.log.AddToLog("Assigned to " + assignment);
    AwardSkill(record, "Recruiting");
  } else if (SameText(assignment, "OCS")) {
    OfficerCandidateSchool(record, arm);
  } else if (SameText(assignment, "Intelligence School")) {
    Course(record, {"Bribery", "Forgery", "Interrogation", "Streetwise"}, 4);
  } else if (SameText(assignment, "Command College")) {
    Course(record, {"Leader", "Recon", "Tactics"}, 4);
  } else if (SameText(assignment, "Staff College")) {
    Course(record, {"Administration", "Combat Engineering", "Computer"}, 4);
  } else if (SameText(assignment, "Specialist School")) {
    static const std::vector<std::string> kSpecialties = {
        "Administration", "Medical", "Communications", "Computer", "Mechanical", "Electronics"};
    if (!Instructs(record, kSpecialties)) {
      const int face = store::Roll(record.dice, record.rolls, {"Specialist School", 1});
      AwardSkill(record, kSpecialties[static_cast<std::size_t>(face - 1)]);
      record.rolls.Outcome(kSpecialties[static_cast<std::size_t>(face - 1)]);
    }
  } else if (SameText(assignment, "Military Attache")) {
    MilitaryAttache(record);
  } else if (SameText(assignment, "General Officer's Aide")) {
    GeneralOfficersAide(record);
  } else {
    record.log.AddToLog("Bad Special Assignment: " + assignment);
  }
  YearEnd(record, true);
}

}  // namespace

void DoAssignment(state::Record& record) {
  state::WorkingValues& work = record.work;
  // An aide whose post ended a term has not chosen his next assignment yet: he does now, and
  // the general assignment modifier of a GA page passed on the way serves no roll.
  if (work.Aide && work.GAssignment.empty()) {
    work.GADM = 0;
    state::ShowPage(record, state::kAidePage);
    return;
  }
  const std::string arm = record.header.ArmText;
  if (!work.Aide) work.GAssignment = rules::GetGA(record, arm);
  if (SameText(work.GAssignment, "Special")) {
    SpecialAssignment(record, arm);
  } else {
    UnitAssignment(record, arm);
  }
}

}  // namespace halvard::career
