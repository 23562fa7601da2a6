#pragma once

#include <SQLiteCpp/Statement.h>

#include <string>
#include <string_view>

#include "state/Record.h"
#include "store/DatabaseFile.h"
#include "store/Text.h"

namespace halvard::rules {

// The rules database, "staticdata.rsd", read only. Every lookup opens it anew, selects a whole
// table and walks its rows in stored order; a database that cannot be read shows the database
// error message and the lookup goes on with its neutral value.
class RulesDatabase {
 public:
  explicit RulesDatabase(state::Record& record)
      : file_(record.staticdbFile, record.messages, store::DatabaseFile::Mode::ReadOnly) {}

  // Calls visit(row) for each row of the query until it returns true. False when the database
  // failed.
  template <class Visit>
  bool Walk(std::string_view query, Visit&& visit) const {
    return file_.Run([&](SQLite::Database& db) {
      SQLite::Statement select(db, std::string(query));
      while (select.executeStep()) {
        if (visit(select)) return;
      }
    });
  }

  // Calls take(row) on the first row whose key column equals key (ignoring case) and whose Roll
  // equals roll: the dice tables. False when the database failed.
  template <class Take>
  bool FirstOfRoll(std::string_view query, const char* keyColumn, std::string_view key, int roll,
                   Take&& take) const {
    return Walk(query, [&](SQLite::Statement& row) {
      if (!store::SameText(row.getColumn(keyColumn).getText(), key) ||
          row.getColumn("Roll").getInt() != roll) {
        return false;
      }
      take(row);
      return true;
    });
  }

  // Calls take(row) on every row whose key column equals key (ignoring case). False when the
  // database failed.
  template <class Take>
  bool EveryOfKey(std::string_view query, const char* keyColumn, std::string_view key,
                  Take&& take) const {
    return Walk(query, [&](SQLite::Statement& row) {
      if (store::SameText(row.getColumn(keyColumn).getText(), key)) take(row);
      return false;
    });
  }

 private:
  store::DatabaseFile file_;
};

}  // namespace halvard::rules
