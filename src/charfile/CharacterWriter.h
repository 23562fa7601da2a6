#pragma once

#include <array>
#include <string>

#include "CharacterDocument.h"
#include "FileDialogs.h"
#include "state/Record.h"
#include "store/Today.h"

namespace halvard::charfile {

// The six characteristics of the store as hex digits, in their fixed order.
std::array<std::string, 6> UppDigits(state::Record& record);

// The name the save dialog suggests: the character's name, else the service, " Character " and
// the digits, else "Halvard Character " and the digits; then ".vch1". Characters that file
// systems refuse ("/", "\", ":", "*", "?", '"', "<", ">", "|" and control characters) become
// "_", and the name is cut to fit the file systems' 255 bytes.
std::string DefaultFileName(const state::HeaderFields& header,
                            const std::array<std::string, 6>& upp);

// The character of the window as a document: the header's texts, the store's values and lists,
// the log's text, the digits given and the date as both file dates.
CharacterDocument BuildCharacterDocument(state::Record& record,
                                         const std::array<std::string, 6>& upp,
                                         const std::string& date);

// Writes the character to the file at path, replacing it only once the new file is whole. On
// failure shows a message naming the file and the reason (any former file is unchanged) and
// answers false.
bool SaveCharacterFile(state::Record& record, const std::string& path, const std::string& date);

// The save command: the date, the digits, the save dialog ("Save Character Data", the documents
// folder, the character file type, the default name), then the file. Cancelling writes nothing.
// Answers true when the file was written.
bool SaveCommand(state::Record& record, FileDialogs& dialogs, const store::Today& today);

}  // namespace halvard::charfile
