#pragma once

#include <string>

#include "state/HeaderFields.h"
#include "state/PagePanel.h"
#include "state/WorkingValues.h"
#include "store/CharacterStore.h"
#include "store/Choices.h"
#include "store/CreationLog.h"
#include "store/Dice.h"
#include "store/Messages.h"
#include "store/RollJournal.h"

namespace halvard::state {

// The character in progress and everything the rules reach it through: the store, the
// creation log, the roll journal, the header fields, the working values, the dice, the user
// messages and the location of the rules database, the modal choices and the page panel. One is
// made per window (or script) and passed to every rule.
struct Record {
  Record(const std::string& chardbFile, std::string staticdbFile, store::Messages& messages,
         store::Dice& dice, store::Choices& choices);
  // A record whose steps never open a choice (a choice is then a std::logic_error).
  Record(const std::string& chardbFile, std::string staticdbFile, store::Messages& messages,
         store::Dice& dice);

  // Stores term and year, shows the term, logs "Term T Assignment Y" in bold.
  void SetTerm(int term, int year);

  // Returns the store, the header fields, the working values, the page panel and the log to a
  // character not yet rolled. Name, home tech level and sex are choices of the user and stay;
  // the panel's options keep their states except those the reset names (PagePanel).
  void ResetRecord();

  store::Messages& messages;
  store::Dice& dice;
  store::Choices& choices;
  std::string staticdbFile;
  store::CharacterStore store;
  store::CreationLog log;
  // Every roll made for the character in progress; the reset clears it.
  store::RollJournal rolls;
  HeaderFields header;
  WorkingValues work;
  PagePanel panel;
};

}  // namespace halvard::state
