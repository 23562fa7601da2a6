/*
 * Runs the Reenlist page: the entry action offers the choices and the Artillery-or-Cavalry box by
 * term and trained arms, and Continue rolls to stay in or to leave. Every outcome ends in
 * StartNextTerm or Leave, each given the term read before any change.
 */
#include "Reenlistment.h"

#include <string>

#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Dice.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

// Option 0 is staying in; option 1 is leaving, its text set by PrepareReenlistPage.
constexpr const char* kReenlistGroup = "ReenlistRadioButton";
constexpr const char* kServeBox = "ReenlistCheckBox";

void StartNextTerm(state::Record& record, int term) {
  record.SetTerm(term + 1, 1);
  // The Arm page is checked first: with two or more arms trained the arm is chosen before any
  // assignment, and its Continue then routes on to the aide, GA or Assignment page.
  if (state::GetXTSet(record).size() >= 2) {
    state::ShowPage(record, state::kArmPage);
  } else if (record.work.Aide && record.work.GAssignment.empty()) {
    // An aide whose post ended the last term chooses this term's first assignment.
    state::ShowPage(record, state::kAidePage);
  } else if (GetCharacteristic(record, "Education") >= 8 || GetFlag(record, "Officer")) {
    state::ShowPage(record, state::kGAPage);
  } else {
    state::ShowPage(record, state::kAssignmentPage);
  }
}

void Leave(state::Record& record, int term, const char* musterLine, const char* retireLine) {
  // Before term 5 leaving is a muster-out; from term 5 the Retired flag is set, which the Muster
  // page reads for retirement pay.
  if (term < 5) {
    record.log.AddToLog(musterLine);
  } else {
    SetFlag(record, "Retired", true);
    record.log.AddToLog(retireLine);
  }
  state::ShowPage(record, state::kMusterPage);
}

}  // namespace

void PrepareReenlistPage(state::Record& record) {
  state::PagePanel& panel = record.panel;
  bool artilleryOrCavalry = false;
  for (const std::string& arm : state::GetXTSet(record)) {
    artilleryOrCavalry =
        artilleryOrCavalry || SameText(arm, "Artillery") || SameText(arm, "Cavalry");
  }
  panel.Item(kServeBox).enabled =
      artilleryOrCavalry && SameText(GetText(record, "Service"), "Marines");

  const int term = GetCharacteristic(record, "Term");
  // Term 8 retires at once, so the options are never set up before the Muster page is shown.
  if (term == 8) {
    record.log.AddToLog("Retired due to age");
    SetFlag(record, "Retired", true);
    state::ShowPage(record, state::kMusterPage);
    return;
  }
  state::Control& reenlist = panel.Option(kReenlistGroup, 0);
  if (term == 7) {
    reenlist.enabled = false;
    reenlist.selected = false;
  } else {
    reenlist.enabled = true;
    panel.Option(kReenlistGroup, 1).text = term < 5 ? "Muster Out" : "Retire";
  }
  // A choice withdrawn here is made again before Continue.
  panel.Item("ReenlistButton").enabled = panel.Selected(kReenlistGroup) >= 0;
}

void ReenlistButton_Action(state::Record& record) {
  state::PagePanel& panel = record.panel;
  const int term = GetCharacteristic(record, "Term");
  // Any choice other than option 0 takes the leaving path.
  if (panel.Selected(kReenlistGroup) != 0) {
    // Only a 12 on two dice refuses, 1 chance in 36; the character then serves the next term.
    const bool denied = store::Roll(record.dice, record.rolls,
                                    {term < 5 ? "Mustering out" : "Retirement", 2}) == 12;
    record.rolls.Outcome(denied ? "denied on 12" : "granted");
    if (denied) {
      record.log.AddToLog(term < 5 ? "Mustering out denied" : "Retirement denied");
      StartNextTerm(record, term);
      return;
    }
    Leave(record, term, "Mustering out of service", "Retiring from service");
    return;
  }
  const std::string service = GetText(record, "Service");
  // The box's +1 replaces the Army's +2, never adds to it.
  const int dm = panel.Item(kServeBox).selected                             ? 1
                 : SameText(service, "Army") && !GetFlag(record, "Officer") ? 2
                                                                            : 0;
  // Without the box, an Army enlisted man has +2 against 7 and needs 5 on the dice; a Marine with
  // the box has +1 against 6 and also needs 5.
  const int target = SameText(service, "Marines") ? 6 : 7;
  if (store::Roll(
          record.dice, record.rolls,
          {"Reenlistment",
           2,
           {{dm, panel.Item(kServeBox).selected ? "Artillery or Cavalry" : "Army enlisted"}},
           target}) < target) {
    Leave(record, term, "Forced to muster out", "Forced to retire");
    return;
  }
  record.log.AddToLog("Reenlistment successful");
  StartNextTerm(record, term);
}

}  // namespace halvard::career
