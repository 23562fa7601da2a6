#include "DatabaseFile.h"

#include <sqlite3.h>

#include <mutex>

#include "Text.h"

namespace halvard::store {

void PrepareSqlite() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

std::string DatabaseErrorText(int code, std::string_view message) {
  return "Database Error: " + Decimal(code) + "\n\n" + std::string(message);
}

DatabaseFile::DatabaseFile(std::string path, Messages& messages, Mode mode)
    : path_(std::move(path)), messages_(&messages), mode_(mode) {}

DatabaseFile::Session::Session(const DatabaseFile& file) : file_(&file) {
  if (file.kept_ || file.session_) return;
  try {
    file.session_ = std::make_unique<SQLite::Database>(file.Open());
    owner_ = true;
  } catch (const SQLite::Exception&) {
    // Each operation opens the file itself and reports the failure.
  }
}

DatabaseFile::Session::~Session() {
  if (owner_) file_->session_.reset();
}

SQLite::Exception DatabaseFile::NoRow(std::string_view query) {
  return SQLite::Exception("no row answers the query: " + std::string(query), SQLITE_NOTFOUND);
}

SQLite::Database DatabaseFile::Open() const {
  PrepareSqlite();
  if (mode_ == Mode::ReadOnly) return SQLite::Database(path_, SQLite::OPEN_READONLY);
  // The store is a scratch record rewritten on every action and recreated when damaged: the
  // character file is what keeps a character. So no fsync and no journal file per write.
  SQLite::Database db(path_, SQLite::OPEN_READWRITE);
  db.exec("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF");
  return db;
}

void DatabaseFile::Report(const SQLite::Exception& e) const {
  // Errors raised by the wrapper itself (an unknown column name) carry no engine code.
  const int code = e.getErrorCode() > 0 ? e.getErrorCode() : SQLITE_ERROR;
  messages_->Beep();
  messages_->Show(DatabaseErrorText(code, e.what()));
}

}  // namespace halvard::store
