#pragma once

#include "WindowState.h"
#include "store/Record.h"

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

 private:
  store::Record& record_;
  WindowState window_;
};

}  // namespace halvard::sequence
