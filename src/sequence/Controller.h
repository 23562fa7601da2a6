#pragma once

#include <string>

#include "WindowState.h"
#include "charfile/FileDialogs.h"
#include "store/Record.h"
#include "store/Today.h"

namespace halvard::sequence {

// The generation sequence without a window: it runs the step behind every user event on the
// record and keeps the page panel's state. The Qt window and the scenario driver both forward
// their events here.
class Controller {
 public:
  explicit Controller(store::Record& record) : record_(record) {}

  store::Record& record() { return record_; }
  const WindowState& window() const { return window_; }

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

  // Makes the page current.
  void ShowPage(int page);

  // The character file. Save Character… asks for a file through the dialogs and writes the
  // character; Open Character… asks for one and reads it; the desktop's request to open a
  // document reads the file it names. A file read is shown as a finished character on the final
  // page; a file refused before reading leaves everything as it was.
  void FileSaveMenuItem_Action(charfile::FileDialogs& dialogs, const store::Today& today);
  void FileOpenMenuItem_Action(charfile::FileDialogs& dialogs);
  void OpenDocument(const std::string& path);

 private:
  // Before a file's character is put in: the reset, then the final page with the service page.
  void ResetForOpenedFile();

  store::Record& record_;
  WindowState window_;
};

}  // namespace halvard::sequence
