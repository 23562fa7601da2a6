#pragma once

#include <string>

#include "CharacterStore.h"
#include "CreationLog.h"
#include "Dice.h"
#include "HeaderFields.h"
#include "Messages.h"
#include "WorkingValues.h"

namespace halvard::store {

// The character in progress and everything the rules reach it through: the store, the
// creation log, the header fields, the working values, the dice, the user messages and the
// location of the rules database. One is made per window (or script) and passed to every rule.
struct Record {
  Record(const std::string& chardbFile, std::string staticdbFile, Messages& messages, Dice& dice);

  // Stores term and year, shows the term, logs "Term T Assignment Y" in bold.
  void SetTerm(int term, int year);

  // Returns the store, the header fields, the working values and the log to a character not
  // yet rolled. Name, home tech level and sex are choices of the user and stay.
  void ResetRecord();

  Messages& messages;
  Dice& dice;
  std::string staticdbFile;
  CharacterStore store;
  CreationLog log;
  HeaderFields header;
  WorkingValues work;
};

}  // namespace halvard::store
