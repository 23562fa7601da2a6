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
// the target, so the target is always either its former self or the whole new text. A symbolic
// link is followed: the file it names is replaced. A file replaced keeps its permissions; a new
// one gets the usual ones. Answers the path written, or the reason in the system's words; on
// failure the temporary file is gone and any former file is untouched.
store::Result<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace halvard::charfile
