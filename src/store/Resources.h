#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Result.h"

namespace halvard::store {

// The running program's own file.
std::filesystem::path ExecutablePath();

// The resources folder: the folder holding the executable, up one, then "Resources".
std::filesystem::path GetResourceFolder(const std::filesystem::path& executable = ExecutablePath());

// The user's application data folder for this program: $XDG_DATA_HOME/Halvard, else
// $HOME/.local/share/Halvard.
std::filesystem::path UserDataFolder();

// Runs the SQL text into a new database file at path, replacing any file there only once the
// new one is complete. Fails with the engine's or the file system's words.
Result<std::filesystem::path> CreateDatabase(const std::filesystem::path& path,
                                             std::string_view sql);

// True when the file is a character store with all its tables and scalar rows.
bool IsUsableStore(const std::filesystem::path& path);

// Where the two database files are.
struct DatabaseLocations {
  std::string staticdbFile;
  std::string chardbFile;
  // True when the store is kept in the user's data folder because the resources folder
  // cannot be written.
  bool storeInUserData = false;
};

// Finds the rules database in the resources folder and makes sure a usable store exists: the
// one in the resources folder, made anew from the schema when it is missing or damaged (it
// only ever holds the character in progress); when that folder cannot be written, the same in
// the user data folder. Fails only when no store can be had anywhere.
Result<DatabaseLocations> PrepareDatabases(const std::filesystem::path& resources,
                                           const std::filesystem::path& userData);

}  // namespace halvard::store
