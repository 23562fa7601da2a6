/*
 * Turns each user event into changes on the shared record. Small handlers set header fields
 * directly. Continue looks up the page's career step, runs it on one store connection, then drains
 * the page requests it left. Pages become current only through ShowPage and RunPages, which loop
 * until no step or entry action asks for another page, so one page's entry action may chain to a
 * further page. The saved mark, one text of the header and log, is retaken after every reset, save
 * and open, and Unsaved compares the current mark against it.
 */
#include "Controller.h"

#include <algorithm>
#include <stdexcept>

#include "career/Assignment.h"
#include "career/CrossTraining.h"
#include "career/Enlistment.h"
#include "career/MusteringOut.h"
#include "career/Reenlistment.h"
#include "career/SkillRoll.h"
#include "career/Training.h"
#include "charfile/CharacterReader.h"
#include "charfile/CharacterWriter.h"
#include "rules/Characteristics.h"

namespace halvard::sequence {

// The mark is taken last, after the record and panel are reset, so later edits are measured
// against the blank character.
void Controller::ResetData() {
  record_.ResetRecord();
  ShowPage(state::kServicePage);
  savedMark_ = Mark();
}

// The reset runs first so the roll lands on a blank record. oneConnection lives to the end of the
// function, so the roll and the following ShowPage run within its scope. servicePageVisible is set
// afterwards, which is what makes the service page count as shown (PageShown).
void Controller::UPPButton_Action() {
  ResetData();
  const auto oneConnection = record_.store.OneConnection();
  rules::RollCharacteristics(record_);
  ShowPage(state::kServicePage);
  record_.panel.servicePageVisible = true;
}

// Any index other than 1 is taken as 0 (male), and the noble title is then set from the matching
// sex text.
void Controller::SexRadioButton_Action(int index) {
  record_.header.Sex = index == 1 ? 1 : 0;
  rules::SetNobility(record_, record_.header.SexText());
}

// Only levels listed in kHomeTechLevels (7 to 15) are accepted: 6 returns false and leaves HomeTL
// unchanged.
bool Controller::HomeTLPopupMenu_Change(int level) {
  const auto& levels = state::HeaderFields::kHomeTechLevels;
  if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
  record_.header.HomeTL = level;
  return true;
}

void Controller::NameText_Change(std::string text) {
  record_.header.NameText = std::move(text);
}

void Controller::ShowPage(int page) {
  state::ShowPage(record_, page);
  RunPages();
}

// The request is cleared before the entry action runs, so an action that asks again (Assignment
// for itself) is caught by the next pass of the loop. If the request stayed set, the same page
// would repeat forever. The loop ends on the first pass that finds no request.
void Controller::RunPages() {
  state::PagePanel& panel = record_.panel;
  while (panel.requestedPage) {
    const int page = *panel.requestedPage;
    panel.requestedPage.reset();
    panel.page = page;
    EntryAction(page);
  }
}

// The inner block closes the step's connection before RunPages runs, and each entry action there
// opens its own.
void Controller::RunStep(void (*step)(state::Record&)) {
  {
    const auto oneConnection = record_.store.OneConnection();
    step(record_);
  }
  RunPages();
}

// Pages absent from the switch (Service, MA, NA, Honors, Aide, Final) have no entry action.
void Controller::EntryAction(int page) {
  // Each step does its work on one connection to the store.
  const auto oneConnection = record_.store.OneConnection();
  switch (page) {
    case state::kArmPage:
      career::PrepareArmPage(record_);
      break;
    case state::kGAPage:
      career::PrepareGAPage(record_);
      break;
    case state::kAssignmentPage:
      career::DoAssignment(record_);
      break;
    case state::kXTPage:
      career::PrepareXTPage(record_);
      // The preparation may clear the chosen arm: Continue waits for a new choice.
      if (record_.panel.Selected("XTRadioButton") < 0)
        record_.panel.Item("XTButton").enabled = false;
      break;
    case state::kReenlistPage:
      career::PrepareReenlistPage(record_);
      break;
    case state::kSkillPage:
      career::PrepareSkillPage(record_);
      break;
    case state::kMusterPage:
      career::PrepareMusterPage(record_);
      break;
    default:
      break;
  }
}

// Usable throws for an unknown group, and Option throws for an index outside the group, both
// before anything changes. A usable option replaces the group's selection and enables the Continue
// mapped to its group.
bool Controller::ChooseOption(std::string_view group, int index) {
  state::PagePanel& panel = record_.panel;
  if (!panel.Usable(group, index)) return false;
  panel.Select(group, index);
  panel.Item(panel.ContinueOf(group)).enabled = true;
  return true;
}

// Item is looked up first, so an unknown name throws before the usability check. The GA handlers
// run after the new state is stored, so they see it.
bool Controller::CheckBox_Change(std::string_view name, bool on) {
  state::Control& box = record_.panel.Item(name);
  if (!record_.panel.Usable(name)) return false;
  box.selected = on;
  if (name == "GAEduCheckBox") career::GAEduCheckBox_Action(record_);
  if (name == "GAOffCheckBox") career::GAOffCheckBox_Action(record_);
  return true;
}

// The name is matched by a linear scan of the eleven entries. A known but unusable button returns
// false without running its step.
bool Controller::Continue(std::string_view button) {
  // Each page's Continue and the career step it runs.
  static constexpr std::pair<std::string_view, void (*)(state::Record&)> kSteps[] = {
      {"ServiceButton", career::ServiceButton_Action},
      {"MAButton", career::MAButton_Action},
      {"NAButton", career::NAButton_Action},
      {"ArmButton", career::ArmButton_Action},
      {"GAButton", career::GAButton_Action},
      {"HonorsButton", career::HonorsButton_Action},
      {"XTButton", career::XTButton_Action},
      {"ReenlistButton", career::ReenlistButton_Action},
      {"AideButton", career::AideButton_Action},
      {"SkillButton", career::SkillButton_Action},
      {"MusterButton", career::MusterButton_Action},
  };
  for (const auto& [name, step] : kSteps) {
    if (name != button) continue;
    if (!record_.panel.Usable(name)) return false;
    RunStep(step);
    return true;
  }
  throw std::out_of_range("no Continue button '" + std::string(button) + "'");
}

// The mark is retaken only on success, so a cancelled or failed save leaves Unsaved as it was.
bool Controller::FileSaveMenuItem_Action(charfile::FileDialogs& dialogs,
                                         const store::Today& today) {
  if (!charfile::SaveCommand(record_, dialogs, today)) return false;
  savedMark_ = Mark();
  return true;
}

// ResetForOpenedFile is handed to the open command as a callback. The mark is retaken only after
// the command succeeds.
bool Controller::FileOpenMenuItem_Action(charfile::FileDialogs& dialogs) {
  if (!charfile::OpenCommand(record_, dialogs, [this] { ResetForOpenedFile(); })) return false;
  savedMark_ = Mark();
  return true;
}

bool Controller::OpenDocument(const std::string& path) {
  if (!charfile::DoOpen(record_, path, [this] { ResetForOpenedFile(); })) return false;
  savedMark_ = Mark();
  return true;
}

// Example: name "Ann", home TL 12, sex 1 and one bold log line "Enlisted" give
// "Ann\n12\n1\n*Enlisted\n". Plain lines are prefixed with '|', so a change in boldness alone also
// changes the mark.
std::string Controller::Mark() const {
  const state::HeaderFields& header = record_.header;
  std::string mark = header.NameText + '\n' + std::to_string(header.HomeTL) + '\n' +
                     std::to_string(header.Sex) + '\n';
  for (const store::LogLine& line : record_.log.Lines()) {
    mark += line.bold ? "*" : "|";
    mark += line.text;
    mark += '\n';
  }
  return mark;
}

// An empty log reads as saved whatever the header holds, so a name typed before the first roll is
// not reported.
bool Controller::Unsaved() const {
  return !record_.log.Lines().empty() && Mark() != savedMark_;
}

bool Controller::FinishedAlive() const {
  const auto& lines = record_.log.Lines();
  // A career that ends in death ends its log with the call to start over.
  return record_.panel.page == state::kFinalPage && !lines.empty() &&
         lines.back().text != "Press Roll to start over";
}

// servicePageVisible is set before the final page is shown.
void Controller::ResetForOpenedFile() {
  ResetData();
  record_.panel.servicePageVisible = true;
  ShowPage(state::kFinalPage);
}

}  // namespace halvard::sequence
