/*
 * Runs the Skill page: the entry action enables only the tables the service, assignment and rank
 * allow and fills the MOS column. Continue rolls on the chosen table or the MOS, applies the
 * Marines' cutlass rule, awards the result through CascadeAward and ends the year.
 */
#include "SkillRoll.h"

#include <array>
#include <string>

#include "CascadeSkills.h"
#include "SkillList.h"
#include "SkillTables.h"
#include "YearEnd.h"
#include "state/StoreValues.h"
#include "store/Dice.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

constexpr const char* kSkillGroup = "SkillRadioButton";
// PrepareSkillPage's loop covers options 0 to 5 only, so this option is never disabled or cleared
// there.
constexpr int kMOSOption = 6;

// The six table options of the Skill page, in order: the table's category and its column.
struct SkillTableOption {
  const char* category;
  const char* column;
};
constexpr std::array<SkillTableOption, 6> kTables = {{
    {"Army", "SkillArmStaticText"},
    {"Marine", "SkillMarStaticText"},
    {"NCO", "SkillNCOStaticText"},
    {"Command", "SkillCmdStaticText"},
    {"Staff", "SkillStaffStaticText"},
    {"Shipboard", "SkillShpStaticText"},
}};
// Indexes into kTables and the Skill page options, in the same order.
enum { kArmy, kMarine, kNCO, kCommand, kStaff, kShipboard };

void Offer(state::PagePanel& panel, int index) {
  panel.Option(kSkillGroup, index).enabled = true;
  panel.Item(kTables[static_cast<std::size_t>(index)].column).enabled = true;
}

// A Marine's "Blade Combat" becomes "Cutlass" unless one die plus the cutlass modifier
// (3 at level 1, 6 at level 2 or more) reaches 9.
std::string CutlassRule(state::Record& record, std::string result) {
  if (!SameText(GetText(record, "Service"), "Marines") || !SameText(result, "Blade Combat")) {
    return result;
  }
  const int cutlass = GetCutlassSkill(record);
  // With no cutlass skill one die never reaches 9, so Blade Combat always becomes Cutlass; at
  // level 2 the +6 keeps Blade Combat on a 3 or more.
  const int dm = cutlass >= 2 ? 6 : cutlass == 1 ? 3 : 0;
  if (store::Roll(record.dice, record.rolls, {"Cutlass or Blade Combat", 1, {{dm, "Cutlass"}}, 9}) <
      9) {
    record.rolls.Outcome("Cutlass");
    return "Cutlass";
  }
  record.rolls.Outcome("Blade Combat");
  return result;
}

}  // namespace

void PrepareSkillPage(state::Record& record) {
  state::PagePanel& panel = record.panel;
  for (int i = 0; i < static_cast<int>(kTables.size()); ++i) {
    state::Control& option = panel.Option(kSkillGroup, i);
    option.enabled = false;
    option.selected = false;
    panel.Item(kTables[static_cast<std::size_t>(i)].column).enabled = false;
  }
  const std::string service = GetText(record, "Service");
  if (SameText(service, "Army")) {
    Offer(panel, kArmy);
  } else if (SameText(service, "Marines")) {
    Offer(panel, kMarine);
    // Shipboard is offered only to Marines on Ships Troops.
    if (SameText(record.work.UAssignment, "Ships Troops")) Offer(panel, kShipboard);
  }
  if (GetFlag(record, "Officer")) {
    if (SameText(record.work.GAssignment, "Command")) {
      Offer(panel, kCommand);
    } else if (SameText(record.work.GAssignment, "Staff")) {
      Offer(panel, kStaff);
    }
  } else if (GetCharacteristic(record, "Rank") >= 3) {
    Offer(panel, kNCO);
  }
  std::string mos;
  for (const std::string& entry : GetMOSSkillSet(record, record.header.ArmText)) {
    // Each entry is preceded by a line break, so the column's first line is empty.
    mos += "\n" + entry;
  }
  panel.Item("SkillMOSStaticText").text = mos;
  // The loop has cleared options 0 to 5, so only a selected MOS option leaves the button as the
  // page had it.
  if (panel.Selected(kSkillGroup) < 0) panel.Item("SkillButton").enabled = false;
}

void SkillButton_Action(state::Record& record) {
  const int chosen = record.panel.Selected(kSkillGroup);
  // No table chosen: no roll (the button waits for a choice).
  if (chosen < 0) return;
  std::string result =
      chosen == kMOSOption
          ? GetMOSSkill(record, record.header.ArmText)
          : GetSkillTableSkill(record, kTables[static_cast<std::size_t>(chosen)].category);
  result = CutlassRule(record, result);
  CascadeAward(record, result, kFullCascadeSet, true);
  YearEnd(record);
}

}  // namespace halvard::career
