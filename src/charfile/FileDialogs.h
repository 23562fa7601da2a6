#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvard::charfile {

// The character file type: the filter of the open and save dialogs.
struct FileType {
  std::string_view name;
  std::string_view extension;
  std::string_view typeCode;
  std::string_view creatorCode;
};

inline constexpr FileType kCharacterFileType{"Vorlan Character", ".vch1", "vch1", "hgn1"};

// What the save dialog shows: its prompt, the folder it starts in, the file type it offers and
// the file name it suggests.
struct SaveRequest {
  std::string prompt;
  std::string folder;
  FileType filter;
  std::string suggestedName;
};

// What the open dialog shows.
struct OpenRequest {
  std::string prompt;
  std::string folder;
  FileType filter;
};

// The file dialogs, modal to the main window. The window shows real ones; the scenario driver
// answers them from its script. Paths are UTF-8.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The path chosen to save to, or nothing when the user cancelled.
  virtual std::optional<std::string> AskSavePath(const SaveRequest& request) = 0;
  // The file chosen to open, or nothing when the user cancelled.
  virtual std::optional<std::string> AskOpenPath(const OpenRequest& request) = 0;
};

// The user's documents folder: the desktop's XDG documents folder, else "Documents" in the home
// folder when it exists, else the home folder itself.
std::string DocumentsFolder();

}  // namespace halvard::charfile
