#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterDocument.h"
#include "FileDialogs.h"
#include "state/Record.h"
#include "store/Result.h"
#include "store/Today.h"

namespace halvard::charfile {

// The store's counted lists as the writer takes them: each function opens its own connection
// and walks the rows in stored order, so entry i of the names and of the numbers is one row. A
// store failure shows the database error message and gives 0 or an empty list.
int SACount(state::Record& record);
std::vector<std::string> SANames(state::Record& record);
std::vector<int> SANumbers(state::Record& record);
int AwardCount(state::Record& record);
std::vector<std::string> AwardNames(state::Record& record);
std::vector<int> AwardNumbers(state::Record& record);
int SkillCount(state::Record& record);
std::vector<std::string> SkillNames(state::Record& record);
std::vector<int> SkillNumbers(state::Record& record);
int PossessionCount(state::Record& record);
std::vector<std::string> PossessionNames(state::Record& record);
std::vector<int> PossessionNumbers(state::Record& record);

// A hex digit as a value: "0" to "9" and "A" to "F" (either case) give 0 to 15; any other text,
// "10" and the empty text included, gives 0.
int unhx(std::string_view text);

// The whole number at the start of the text (after blanks, with an optional sign), any
// fraction dropped, kept within the 32-bit range; 0 when the text does not begin with one.
int Int(std::string_view text);

// The home tech level a document names: the eighth character of its home world's UWP as a hex
// digit (0 when it has none).
int HomeTechLevel(const CharacterDocument& document);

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
