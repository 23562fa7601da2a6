/*
 * Runs the career's training pages. The Arm page's entry action offers arms by service in term 1
 * and only the arms already trained later. Its Continue records the arm and, in the first term
 * only, sends officers to the Honors page, Marine Officer Training School or the GA page and
 * enlisted men through basic and advanced training; record.work.FirstTerm marks that first pass.
 * The GA page turns its two mutually exclusive boxes into the GADM modifier before the Assignment
 * page.
 */
#include "Training.h"

#include <array>
#include <string>

#include "CascadeSkills.h"
#include "Rank.h"
#include "SkillTables.h"
#include "rules/Characteristics.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

// Options 0 to 5 are Artillery, Cavalry, Infantry, Marine, Support and Commando; their text is
// compared with arm names.
constexpr const char* kArmGroup = "ArmRadioButton";

// The GA page's heading and column of each arm, in the Arm page's order.
struct GAColumn {
  const char* heading;
  const char* column;
};
// Entry i belongs to arm option i: PrepareGAPage matches option i's text with the stored arm.
constexpr std::array<GAColumn, 6> kGAColumns = {{
    {"GTArtStaticText", "GArtStaticText"},
    {"GTCavStaticText", "GCavStaticText"},
    {"GTInfStaticText", "GInfStaticText"},
    {"GTMarStaticText", "GMarStaticText"},
    {"GTSupStaticText", "GSupStaticText"},
    {"GTComStaticText", "GComStaticText"},
}};

// GA page when Education is 8 or more or the character is an officer, else Assignment page.
int GAOrAssignmentPage(state::Record& record) {
  return GetCharacteristic(record, "Education") >= 8 || GetFlag(record, "Officer")
             ? state::kGAPage
             : state::kAssignmentPage;
}

void SetArmOffered(state::PagePanel& panel, int index, bool offered) {
  state::Control& option = panel.Option(kArmGroup, index);
  option.enabled = offered;
  // A withdrawn arm is also deselected, so it cannot stay chosen for Continue.
  if (!offered) option.selected = false;
}

void MarineOfficerTrainingSchool(state::Record& record) {
  record.log.AddToLog("Assigned to Marine Officer Training School");
  // Each school lesson is its own roll, in the order Command, Staff, MOS.
  CascadeAward(record, GetSkillTableSkill(record, "Command"), kCommandCascadeSet, true);
  AwardSkill(record, GetSkillTableSkill(record, "Staff"));
  CascadeAward(record, GetMOSSkill(record, record.header.ArmText), kMOSCascadeSet, false);
  rules::IncAge(record);
  // The school takes the first year: term 1 resumes at year 2.
  record.SetTerm(1, 2);
  state::ShowPage(record, state::kGAPage);
}

void EnlistedTraining(state::Record& record) {
  record.log.AddToLog("Assigned to Basic Training");
  AwardWeaponGroup(record, kWeaponGroups[0]);
  IncRank(record);
  record.log.AddToLog("Assigned to Advanced Training");
  CascadeAward(record, GetMOSSkill(record, record.header.ArmText), kMOSCascadeSet, false);
  rules::IncAge(record);
  // A year lost failing at academy or college leaves the recruit a year further on.
  const int year = GetCharacteristic(record, "Assignment");
  record.SetTerm(1, year == 2 ? 3 : 2);
  // Only enlisted men reach here, so Education alone picks the page.
  state::ShowPage(
      record, GetCharacteristic(record, "Education") < 8 ? state::kAssignmentPage : state::kGAPage);
}

}  // namespace

void PrepareArmPage(state::Record& record) {
  state::PagePanel& panel = record.panel;
  // In term 1 the service fixes the arms: the Army takes Artillery, Cavalry, Infantry or Support,
  // the Marines take Marine or Support.
  if (GetCharacteristic(record, "Term") == 1) {
    const bool marines = SameText(GetText(record, "Service"), "Marines");
    // Artillery, Cavalry, Infantry, Marine, Support, Commando.
    constexpr std::array<bool, 6> kArmy = {true, true, true, false, true, false};
    constexpr std::array<bool, 6> kMarines = {false, false, false, true, true, false};
    for (int i = 0; i < 6; ++i) {
      SetArmOffered(panel, i, (marines ? kMarines : kArmy)[static_cast<std::size_t>(i)]);
    }
  } else {
    for (int i = 0; i < 6; ++i) SetArmOffered(panel, i, false);
    // Later terms offer only arms in the trained list, matched by option text ignoring case.
    for (const std::string& arm : state::GetXTSet(record)) {
      for (int i = 0; i < 6; ++i) {
        if (SameText(panel.Option(kArmGroup, i).text, arm))
          panel.Option(kArmGroup, i).enabled = true;
      }
    }
  }
  panel.Item("ArmButton").enabled = panel.Selected(kArmGroup) >= 0;
}

void ArmButton_Action(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const int chosen = panel.Selected(kArmGroup);
  // No arm chosen: nothing is recorded (the button waits for a choice).
  if (chosen < 0) return;
  const std::string arm = panel.Option(kArmGroup, chosen).text;
  // The arm goes to the header, the store's Arm text and the trained list, each read by other
  // pages.
  record.header.ArmText = arm;
  SetText(record, "Arm", arm);
  record.log.AddToLog("Arm= " + arm);
  state::AddXT(record, arm);

  // Later terms skip the training branches below, and FirstTerm stays as it is.
  if (!record.work.FirstTerm) {
    // An aide whose post ended the last term chooses this term's first assignment now: no
    // general assignment is rolled, so the General Assignment page would only lose its modifier.
    const bool aideChoice = record.work.Aide && record.work.GAssignment.empty();
    state::ShowPage(record, aideChoice ? state::kAidePage : GAOrAssignmentPage(record));
    return;
  }
  if (GetFlag(record, "Officer")) {
    const std::string service = GetText(record, "Service");
    if (SameText(service, "Army") && GetFlag(record, "Honors") && GetFlag(record, "Academy")) {
      state::ShowPage(record, state::kHonorsPage);
    } else if (SameText(service, "Marines") && GetFlag(record, "Academy")) {
      MarineOfficerTrainingSchool(record);
    } else {
      state::ShowPage(record, state::kGAPage);
    }
  } else {
    EnlistedTraining(record);
  }
  // Cleared on every first-term branch, including those that only show the Honors or GA page.
  record.work.FirstTerm = false;
}

void HonorsButton_Action(state::Record& record) {
  const int chosen = record.panel.Selected("HonorsRadioButton");
  if (chosen < 0) return;
  if (chosen == 0) {
    record.log.AddToLog("Assigned to Staff College");
    state::AddSA(record, "Staff College");
    for (const char* skill : {"Administration", "Combat Engineering", "Computer"}) {
      // Each lesson is one die needing 4 or more, a half chance.
      if (store::Roll(record.dice, record.rolls,
                      {"Staff College " + std::string(skill), 1, {}, 4}) >= 4)
        AwardSkill(record, skill);
    }
  } else {
    record.log.AddToLog("Assigned to Commando School");
    state::AddSA(record, "Commando School");
    state::AddXT(record, "Commando");
    CommandoSchoolLessons(record);
  }
  rules::IncAge(record);
  // Either school takes term 1's first year, so year 2 follows.
  record.SetTerm(1, 2);
  record.work.FirstTerm = false;
  state::ShowPage(record, state::kGAPage);
}

void CommandoSchoolLessons(state::Record& record) {
  for (const char* skill : {"Blade Combat", "Brawling", "Demolition", "Gun Combat", "Instruction",
                            "Recon", "Survival", "Vacc Suit"}) {
    // One die needing 5 or more: each lesson has one chance in three.
    if (store::Roll(record.dice, record.rolls,
                    {"Commando School " + std::string(skill), 1, {}, 5}) < 5)
      continue;
    const std::string name = skill;
    if (name == "Blade Combat") {
      ChooseAndAward(record, name, false);
    } else if (name == "Gun Combat") {
      ChooseAndAward(record, name, true);
    } else {
      AwardSkill(record, name);
    }
  }
}

void PrepareGAPage(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const std::string arm = GetText(record, "Arm");
  for (std::size_t i = 0; i < kGAColumns.size(); ++i) {
    // Only the chosen arm's heading and column are shown.
    const bool own = SameText(panel.Option(kArmGroup, static_cast<int>(i)).text, arm);
    panel.Item(kGAColumns[i].heading).enabled = own;
    panel.Item(kGAColumns[i].column).enabled = own;
  }
  panel.Item("GAEduCheckBox").enabled = GetCharacteristic(record, "Education") >= 8;
  panel.Item("GAOffCheckBox").enabled = GetFlag(record, "Officer");
  panel.Item("GAButton").enabled = true;
}

void GAButton_Action(state::Record& record) {
  const state::PagePanel& panel = record.panel;
  // Education gives +1 and the officer box -1; with the boxes kept exclusive, GADM is +1, -1 or 0.
  record.work.GADM = (panel.Item("GAEduCheckBox").selected ? 1 : 0) -
                     (panel.Item("GAOffCheckBox").selected ? 1 : 0);
  state::ShowPage(record, state::kAssignmentPage);
}

void GAEduCheckBox_Action(state::Record& record) {
  // Ticking one box clears the other, so at most one modifier applies.
  if (record.panel.Item("GAEduCheckBox").selected)
    record.panel.Item("GAOffCheckBox").selected = false;
}

void GAOffCheckBox_Action(state::Record& record) {
  if (record.panel.Item("GAOffCheckBox").selected)
    record.panel.Item("GAEduCheckBox").selected = false;
}

}  // namespace halvard::career
