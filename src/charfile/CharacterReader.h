#pragma once

#include <functional>
#include <string>

#include "CharacterDocument.h"
#include "FileDialogs.h"
#include "state/Record.h"
#include "store/Result.h"

namespace halvard::charfile {

// The home tech level a document names: the eighth character of its home world's UWP as a hex
// digit (0 when it has none).
int HomeTechLevel(const CharacterDocument& document);

// Reads the character file at path into the record. The file is read and checked whole first:
// one that cannot be read, is too large, is not well-formed XML, holds a document type
// declaration, lacks an element read by its place, holds an overlong list or names a home tech
// level below 7 is answered by a message naming the file and why, and nothing changes. Otherwise
// resetCharacter runs (the caller's reset of the character and the window), then a schema other
// than "1" is refused with "Expected document type: 1, got type: " and the schema; else the
// header, store, lists and log are filled from the file and its creation date is kept. Answers
// true when the character was read.
bool DoOpen(state::Record& record, const std::string& path,
            const std::function<void()>& resetCharacter);

// The open command: the open dialog ("Select a Character File", the documents folder, the
// character file type), then DoOpen with the chosen file; cancelling changes nothing. Answers
// true when a character was read.
bool OpenCommand(state::Record& record, FileDialogs& dialogs,
                 const std::function<void()>& resetCharacter);

// Reads and checks a character file as DoOpen does, for a program without a window: one that
// cannot be read, is too large, is not a character file the reader takes, has a schema other
// than "1" or names a home tech level below 7 is refused with the reason (not naming the file).
store::Result<CharacterDocument> ReadCharacterFile(const std::string& path);

// Fills a record just reset from a document ReadCharacterFile answered, as DoOpen fills the
// window's: the header, the store, the lists, the log and the kept creation date.
void ApplyCharacterDocument(state::Record& record, const CharacterDocument& document);

}  // namespace halvard::charfile
