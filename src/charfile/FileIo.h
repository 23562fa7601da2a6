#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/Result.h"

namespace halvard::charfile {

// The whole content of a regular file, refusing a longer one than maxBytes (and anything that
// is not a regular file, such as a folder or a pipe, without waiting on it). Fails with the
// reason in the system's words.
store::Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Writes the bytes to a new file beside the target, flushes it to the disk and renames it over
// the target, so the target is always either its former self or the whole new text. The
// temporary file's name is cut to fit, so every name the folder takes can be written. A symbolic
// link is followed: the file it names is replaced. A file replaced keeps its permissions; a new
// one gets the usual ones. When the folder takes no new file but the target is a file that may
// be written, the bytes are written over it in place (as Qt's save file does): not atomic, as a
// failure or a power cut midway leaves it part old, part new, but it keeps its owner and links.
// Answers the path written, or the reason in the system's words; on failure the temporary file
// is gone and any former file is untouched unless FormerFileKept says otherwise.
store::Result<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// False when the failure of WriteFileAtomically came while writing the file in place, which may
// have left it incomplete.
bool FormerFileKept(std::string_view failure);

// How a failure of a write in place begins.
inline constexpr std::string_view kWrittenInPlace =
    "its folder takes no new file, so it was being written in place";

}  // namespace halvard::charfile
