#pragma once

#include <memory>
#include <string>

#include "Character.h"
#include "charfile/CharacterDocument.h"
#include "state/Record.h"
#include "store/Dice.h"
#include "store/Messages.h"
#include "store/Result.h"

namespace halvard::exporting {

// A character file opened without a window: the document as read, and a record on a character
// store kept in memory, filled as the open command fills the window's (for the printed form).
// Needs no resources folder and writes no file.
class OpenedCharacter {
 public:
  // Reads and checks the file as the open command does; fails with the reason it is refused
  // (without the file's name), or with the store's message when the record could not be filled.
  static store::Result<std::shared_ptr<OpenedCharacter>> Open(const std::string& path);

  const charfile::CharacterDocument& document() const { return document_; }
  // The character as every export form reads it, from the file's own values.
  Character character() const { return FromDocument(document_); }
  state::Record& record() { return record_; }
  // The messages the store showed while it was used (a failure of the store in memory).
  const std::string& storeMessages() const { return messages_.text; }

  explicit OpenedCharacter(charfile::CharacterDocument document);

 private:
  class KeptMessages final : public store::Messages {
   public:
    void Beep() override {}
    void Show(const std::string& shown) override { text += (text.empty() ? "" : " ") + shown; }
    std::string text;
  };

  charfile::CharacterDocument document_;
  KeptMessages messages_;
  store::ScriptedDice dice_;
  state::Record record_;
};

}  // namespace halvard::exporting
