#pragma once

#include <memory>
#include <string>

#include "export/OpenedCharacter.h"

namespace halvard::cli {

// Ends the command: writes "halvard-cli: WHAT: REASON" as one line to standard error (any line
// end in them as a space) and throws, so that main() exits with status 1.
[[noreturn]] void Fail(const std::string& what, const std::string& reason);

// The character file at path, opened without a window as the desktop program opens it; a file
// the reader refuses ends the command (Fail, naming the file and the reason).
std::shared_ptr<exporting::OpenedCharacter> OpenCharacterOrFail(const std::string& path);

}  // namespace halvard::cli
