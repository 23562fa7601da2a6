#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <string>
#include <string_view>

#include "Messages.h"

namespace halvard::store {

// The message for a database failure: "Database Error: ", the engine's code in decimal, two
// line ends and the engine's message.
std::string DatabaseErrorText(int code, std::string_view message);

// A database file that is opened anew for every operation and let go at its end, so nothing
// survives between calls. Run() hands the work a fresh connection; any engine failure (the file
// cannot be opened, is not a database, lacks a table or a row) beeps, shows the database error
// message and makes Run() return false, so the caller goes on with its neutral value.
class DatabaseFile {
 public:
  enum class Mode { ReadOnly, Scratch };

  DatabaseFile(std::string path, Messages& messages, Mode mode);

  const std::string& Path() const { return path_; }

  template <class Work>
  bool Run(Work&& work) const {
    try {
      SQLite::Database db = Open();
      work(db);
      return true;
    } catch (const SQLite::Exception& e) {
      Report(e);
      return false;
    }
  }

  // The failure of a query that found no row; reported like an engine error.
  static SQLite::Exception NoRow(std::string_view query);

 private:
  SQLite::Database Open() const;
  void Report(const SQLite::Exception& e) const;

  std::string path_;
  Messages* messages_;
  Mode mode_;
};

}  // namespace halvard::store
