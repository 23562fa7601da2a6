#pragma once

#include <string>

#include "CharacterStore.h"
#include "Choices.h"
#include "CreationLog.h"
#include "Dice.h"
#include "HeaderFields.h"
#include "Messages.h"
#include "PagePanel.h"
#include "RollJournal.h"
#include "WorkingValues.h"

namespace halvard::store {

// The character in progress and everything the rules reach it through: the store, the
// creation log, the roll journal, the header fields, the working values, the dice, the user
// messages and the location of the rules database, the modal choices and the page panel. One is
// made per window (or script) and passed to every rule.
struct Record {
  Record(const std::string& chardbFile, std::string staticdbFile, Messages& messages, Dice& dice,
         Choices& choices);
  // A record whose steps never open a choice (a choice is then a std::logic_error).
  Record(const std::string& chardbFile, std::string staticdbFile, Messages& messages, Dice& dice);

  // Stores term and year, shows the term, logs "Term T Assignment Y" in bold.
  void SetTerm(int term, int year);

  // Returns the store, the header fields, the working values, the page panel and the log to a
  // character not yet rolled. Name, home tech level and sex are choices of the user and stay;
  // the panel's options keep their states except those the reset names (PagePanel).
  void ResetRecord();

  Messages& messages;
  Dice& dice;
  Choices& choices;
  std::string staticdbFile;
  CharacterStore store;
  CreationLog log;
  // Every roll made for the character in progress; the reset clears it.
  RollJournal rolls;
  HeaderFields header;
  WorkingValues work;
  PagePanel panel;
};

}  // namespace halvard::store
