/*
 * Finds the folder where file dialogs start, from the environment and the desktop's user-dirs.dirs
 * file: the desktop's documents folder when it exists, else the home folder's Documents, else the
 * home folder.
 */
#include "FileDialogs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace halvard::charfile {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The documents folder the desktop names in user-dirs.dirs: a line such as
// XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string DesktopDocumentsFolder(const std::string& home) {
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream dirs(config + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    // Only a line starting with the key and closing with a quote counts; the first such line
    // decides.
    if (line.rfind(kKey, 0) != 0 || line.size() < kKey.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // "$HOME/Docs" with home "/home/a" becomes "/home/a/Docs"; 5 is the length of "$HOME".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

std::string DocumentsFolder() {
  const std::string home = Environment("HOME");
  std::error_code error;
  if (const std::string desktop = DesktopDocumentsFolder(home);
      !desktop.empty() && fs::is_directory(desktop, error)) {
    return desktop;
  }
  // With HOME unset, this is skipped and an empty string is returned.
  if (!home.empty() && fs::is_directory(home + "/Documents", error)) return home + "/Documents";
  return home;
}

}  // namespace halvard::charfile
