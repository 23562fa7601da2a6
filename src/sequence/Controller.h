#pragma once

#include <string>
#include <string_view>

#include "charfile/FileDialogs.h"
#include "state/PagePanel.h"
#include "state/Record.h"
#include "store/Today.h"

namespace halvard::sequence {

// The generation sequence without a window: it runs the step behind every user event on the
// record and moves the page panel (record.panel). The Qt window and the scenario driver both
// forward their events here and then show the panel.
//
// A step shows the next page by asking for it (state::ShowPage); after every event the
// controller makes each asked page current and runs its entry action, one after another in a
// loop, until no page is asked for. An entry action may ask for another page (the Assignment
// page asks for itself to resolve the next year).
class Controller {
 public:
  explicit Controller(state::Record& record) : record_(record) {}

  state::Record& record() { return record_; }
  const state::PagePanel& panel() const { return record_.panel; }

  // Returns the record and the page panel to a character not yet rolled.
  void ResetData();

  // The Roll button: a new character, then the service page.
  void UPPButton_Action();

  // A sex option chosen (0 "Male", 1 "Female"): the noble title follows.
  void SexRadioButton_Action(int index);

  // The home tech level chosen from the pop-up menu; false for a level the menu does not offer.
  bool HomeTLPopupMenu_Change(int level);

  // The name typed into the name field.
  void NameText_Change(std::string text);

  // Makes the page current and runs its entry action (and those of the pages it shows).
  void ShowPage(int page);

  // An option of a page chosen: it is selected and the page's Continue enabled. False (and
  // nothing changes) when the option is disabled or its page is not the one shown. An unknown
  // group or index throws std::out_of_range.
  bool ChooseOption(std::string_view group, int index);

  // A check box clicked to the state `on`; the GA boxes exclude each other. False (and nothing
  // changes) when the box is disabled or its page is not the one shown.
  bool CheckBox_Change(std::string_view name, bool on);

  // A page's Continue button pressed, by its name ("ArmButton"): the button's handler among the
  // career steps (career::ArmButton_Action) runs on one connection to the store, then the pages
  // it shows. False (and nothing runs) when the button is disabled or its page is not the one
  // shown (the service page hidden counts as not shown). An unknown name throws
  // std::out_of_range.
  bool Continue(std::string_view button);

  // The character file. Save Character… asks for a file through the dialogs and writes the
  // character; Open Character… asks for one and reads it; the desktop's request to open a
  // document reads the file it names. A file read is shown as a finished character on the final
  // page; a file refused before reading leaves everything as it was. Each answers true when the
  // file was written or read.
  bool FileSaveMenuItem_Action(charfile::FileDialogs& dialogs, const store::Today& today);
  bool FileOpenMenuItem_Action(charfile::FileDialogs& dialogs);
  bool OpenDocument(const std::string& path);

  // Whether a character is on screen that changed since it was last saved or opened (a name
  // typed, a roll, any step); false before the first roll.
  bool Unsaved() const;
  // Whether the character on screen went through to the final page alive (mustered out, or
  // opened from a file).
  bool FinishedAlive() const;

 private:
  // Runs a Continue's step on one connection to the store, then the pages it asked for.
  void RunStep(void (*step)(state::Record&));
  // Shows every asked page in turn, running its entry action.
  void RunPages();
  void EntryAction(int page);
  // Before a file's character is put in: the reset, then the final page with the service page.
  void ResetForOpenedFile();
  // What saving writes of the character, as one text: the header fields and the log.
  std::string Mark() const;

  state::Record& record_;
  // Mark() when the character was last saved, opened or reset.
  std::string savedMark_;
};

}  // namespace halvard::sequence
