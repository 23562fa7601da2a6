/*
 * Runs the cross-training (XT) and Aide pages. PrepareXTPage enables the XT page's five arm
 * options from the character's Arm and Service before the user picks. XTButton_Action then lists
 * the chosen arm, awards one specialty roll of it through CascadeAward and closes the year with
 * YearEnd. AideButton_Action turns the Aide page's option into next year's general and special
 * assignment and hands over to the Assignment page.
 */
#include "CrossTraining.h"

#include <array>
#include <string>

#include "CascadeSkills.h"
#include "SkillTables.h"
#include "YearEnd.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::career {

namespace {

using store::SameText;

constexpr const char* kXTGroup = "XTRadioButton";

// The Aide page's options, in order: the general and the special assignment each one sets.
struct AideChoice {
  const char* general;
  const char* special;
};
// Indexed by the position of the selected Aide option, so this order must match the page's
// options; the two entries with an empty special assignment set only the general one.
constexpr std::array<AideChoice, 7> kAideChoices = {{
    {"Command", ""},
    {"Staff", ""},
    {"Special", "Intelligence School"},
    {"Special", "Command College"},
    {"Special", "Staff College"},
    {"Special", "Commando School"},
    {"Special", "Recruiting"},
}};

}  // namespace

void PrepareXTPage(state::Record& record) {
  const std::string arm = GetText(record, "Arm");
  const bool marines = SameText(GetText(record, "Service"), "Marines");
  const bool infantryOrMarine = SameText(arm, "Infantry") || SameText(arm, "Marine");
  const bool known = infantryOrMarine || SameText(arm, "Artillery") || SameText(arm, "Cavalry") ||
                     SameText(arm, "Support") || SameText(arm, "Commando");
  if (!known) return;
  // Options 2 and 3 (zero-based) depend on the service and are closed to an Infantry or Marine
  // character. Example: an Army Artillery character starts from {on, on, on, off, on}, and the
  // loop below then withdraws whichever option reads Artillery.
  std::array<bool, 5> offered = {true, true, !marines && !infantryOrMarine,
                                 marines && !infantryOrMarine, true};
  // Never the own arm; a Commando's arm is none of the five.
  for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
    if (SameText(record.panel.Option(kXTGroup, i).text, arm))
      offered[static_cast<std::size_t>(i)] = false;
  }
  for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
    state::Control& option = record.panel.Option(kXTGroup, i);
    option.enabled = offered[static_cast<std::size_t>(i)];
    // A withdrawn option is also deselected so Continue cannot act on it.
    if (!option.enabled) option.selected = false;
  }
}

void XTButton_Action(state::Record& record) {
  const int chosen = record.panel.Selected(kXTGroup);
  if (chosen < 0) return;
  const std::string arm = record.panel.Option(kXTGroup, chosen).text;
  state::AddSA(record, "Cross Training-" + arm);
  state::AddXT(record, arm);
  // The arm is listed before the roll; false keeps a "+" result from counting as a characteristic
  // raise.
  CascadeAward(record, GetMOSSkill(record, arm), kMOSCascadeSet, false);
  YearEnd(record);
}

void AideButton_Action(state::Record& record) {
  const int chosen = record.panel.Selected("AideRadioButton");
  if (chosen < 0) return;
  const AideChoice& choice = kAideChoices[static_cast<std::size_t>(chosen)];
  record.work.GAssignment = choice.general;
  record.work.SAssignment = choice.special;
  state::ShowPage(record, state::kAssignmentPage);
}

}  // namespace halvard::career
