#pragma once

#include <memory>

#include "MainWindow.h"
#include "QtChoices.h"
#include "QtMessages.h"
#include "sequence/Controller.h"
#include "state/Record.h"
#include "store/Dice.h"
#include "store/OwnDice.h"
#include "store/Resources.h"

namespace halvard::ui {

// What one main window works on, built and torn down together: the record on the two database
// files, the controller over it, and the main window over both, with the choices, messages and
// the user's own dice asked through Qt dialogs. Not a widget; it lives as long as its window.
class Workspace {
 public:
  // The dice are the caller's (the program's random dice, or a test's scripted ones); while the
  // user rolls their own (OwnDice), each roll asks for its faces in a window-modal dialog.
  Workspace(const store::DatabaseLocations& locations, store::Dice& dice);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  state::Record& record() { return record_; }
  sequence::Controller& controller() { return controller_; }
  MainWindow& window() { return *window_; }
  store::OwnDice& dice() { return dice_; }

 private:
  QtMessages messages_;
  QtChoices choices_;
  store::OwnDice dice_;
  state::Record record_;
  sequence::Controller controller_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace halvard::ui
