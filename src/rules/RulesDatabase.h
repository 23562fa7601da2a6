#pragma once

#include <SQLiteCpp/Statement.h>

#include <string>
#include <string_view>

#include "store/DatabaseFile.h"
#include "store/Record.h"

namespace halvard::rules {

// The rules database, "staticdata.rsd", read only. Every lookup opens it anew, selects a whole
// table and walks its rows in stored order; a database that cannot be read shows the database
// error message and the lookup goes on with its neutral value.
class RulesDatabase {
 public:
  explicit RulesDatabase(store::Record& record)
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

 private:
  store::DatabaseFile file_;
};

}  // namespace halvard::rules
