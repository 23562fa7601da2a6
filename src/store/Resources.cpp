/*
 * Locates the rules database and makes sure a usable character store exists. A store is checked
 * for its tables and attribute rows; when it fails the check it is rebuilt from the built-in
 * schema in a temporary file that is then renamed into place. The resources folder is tried before
 * the user data folder.
 */
#include "Resources.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <set>
#include <system_error>

#include "DatabaseFile.h"
#include "StoreSchema.h"

namespace halvard::store {

namespace fs = std::filesystem;

fs::path ExecutablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  // Gives an empty path when the link cannot be read; GetResourceFolder then yields the relative
  // path "Resources".
  return error ? fs::path() : path;
}

fs::path GetResourceFolder(const fs::path& executable) {
  return executable.parent_path().parent_path() / "Resources";
}

fs::path UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative $XDG_DATA_HOME is ignored; when $HOME is unset or empty, the folder goes under
  // /tmp.
  if (dataHome != nullptr && *dataHome == '/') return fs::path(dataHome) / "Halvard";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / ".local/share/Halvard";
}

Result<fs::path> CreateDatabase(const fs::path& path, std::string_view sql) {
  fs::path temporary = path;
  // The process id in the name keeps two running programs from writing the same temporary file,
  // and a leftover file of that name is removed first.
  temporary += ".new-" + std::to_string(::getpid());
  std::error_code ignored;
  fs::remove(temporary, ignored);
  try {
    {
      PrepareSqlite();
      SQLite::Database db(temporary.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec("BEGIN");
      db.exec(std::string(sql));
      db.exec("COMMIT");
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
      fs::remove(temporary, ignored);
      return Result<fs::path>::Fail(path.string() + ": " + error.message());
    }
    return Result<fs::path>::Ok(path);
  } catch (const SQLite::Exception& e) {
    fs::remove(temporary, ignored);
    return Result<fs::path>::Fail(temporary.string() + ": " + e.what());
  }
}

bool IsUsableStore(const fs::path& path) {
  static const std::array<std::pair<const char*, std::set<std::string>>, 3> kScalars = {{
      {"Characteristics",
       {"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Social", "Age", "Term",
        "Assignment", "Rank", "Cash", "Pension"}},
      {"Booleans", {"Academy", "College", "Honors", "ROTC", "Officer", "Retired", "Pension"}},
      {"Strings", {"Service", "Arm"}},
  }};
  try {
    std::error_code error;
    // A missing path or a folder gives false before the engine is asked.
    if (!fs::is_regular_file(path, error)) return false;
    PrepareSqlite();
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    for (const auto& [table, rows] : kScalars) {
      std::set<std::string> found;
      SQLite::Statement select(db, std::string("SELECT Attribute, Value FROM ") + table);
      while (select.executeStep()) found.insert(select.getColumn(0).getString());
      for (const std::string& row : rows) {
        // Only the presence of each attribute row is checked, not its value; extra rows are
        // allowed.
        if (!found.contains(row)) return false;
      }
    }
    for (const char* list :
         {"SELECT Skill, Level FROM Skills", "SELECT Decoration, Number FROM Decorations",
          "SELECT Assignment, Number FROM SpecialAssignments",
          "SELECT Benefit, Number FROM Benefits", "SELECT Arm FROM CrossTraining"}) {
      // LIMIT 0 reads no row, but the statement still fails to prepare when the table or a named
      // column is missing, and the catch turns that into false.
      SQLite::Statement select(db, std::string(list) + " LIMIT 0");
      select.executeStep();
    }
    return true;
  } catch (const SQLite::Exception&) {
    return false;
  }
}

namespace {

bool Writable(const fs::path& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

// A usable, writable store at folder/chardata.rsd, made anew when needed.
Result<fs::path> StoreIn(const fs::path& folder) {
  const fs::path store = folder / "chardata.rsd";
  // A store that exists but cannot be written is rebuilt too; in a read-only folder that rebuild
  // fails, which sends PrepareDatabases to the user data folder.
  if (IsUsableStore(store) && Writable(store)) return Result<fs::path>::Ok(store);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Result<fs::path>::Fail(folder.string() + ": " + error.message());
  return CreateDatabase(store, StoreSchema());
}

}  // namespace

Result<DatabaseLocations> PrepareDatabases(const fs::path& resources, const fs::path& userData) {
  DatabaseLocations locations;
  locations.staticdbFile = (resources / "staticdata.rsd").string();
  Result<fs::path> store = StoreIn(resources);
  if (!store.ok()) {
    Result<fs::path> fallback = StoreIn(userData);
    if (!fallback.ok()) {
      // Both reasons are returned, one per line, with the resources folder's first.
      return Result<DatabaseLocations>::Fail(store.error() + "\n" + fallback.error());
    }
    store = fallback;
    locations.storeInUserData = true;
  }
  locations.chardbFile = store.value().string();
  return Result<DatabaseLocations>::Ok(locations);
}

}  // namespace halvard::store
