/*
 * Opens a character file without a window. It reads the file into a document and applies that
 * document to a Record whose store lives in memory. Messages the store shows while doing so are
 * collected instead of displayed.
 */
#include "OpenedCharacter.h"

#include <SQLiteCpp/Exception.h>

#include "charfile/CharacterReader.h"

namespace halvard::exporting {

// messages_ and dice_ are declared before record_, so they exist when record_ is built on them.
OpenedCharacter::OpenedCharacter(charfile::CharacterDocument document)
    : document_(std::move(document)), record_(":memory:", "", messages_, dice_) {}

store::Result<std::shared_ptr<OpenedCharacter>> OpenedCharacter::Open(const std::string& path) {
  using Answer = store::Result<std::shared_ptr<OpenedCharacter>>;
  auto read = charfile::ReadCharacterFile(path);
  if (!read.ok()) return Answer::Fail(read.error());
  auto opened = std::make_shared<OpenedCharacter>(read.value());
  try {
    opened->record_.store.KeepInMemory();
  } catch (const SQLite::Exception& e) {
    return Answer::Fail(std::string("no character store in memory: ") + e.what());
  }
  charfile::ApplyCharacterDocument(opened->record_, opened->document_);
  // Any message shown while the document is applied counts as failure, even a single one.
  if (!opened->messages_.text.empty()) return Answer::Fail(opened->messages_.text);
  return Answer::Ok(std::move(opened));
}

}  // namespace halvard::exporting
