#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <memory>
#include <string>
#include <string_view>

#include "Messages.h"

namespace halvard::store {

// SQLite keeps memory statistics under one process-wide lock taken on every allocation, so
// careers played on parallel workers wait on each other; nothing here reads them. Turns them off
// before the engine's first use. Every opening of a database calls it; once the engine has
// started, a call changes nothing.
void PrepareSqlite();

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

  // Keeps one connection to the file from construction to destruction: every operation on the
  // file in between runs on it, so a step that reads and writes many rows does its work on one
  // connection. Sessions nest; the outermost one lets the connection go. When the file cannot
  // be opened the session holds nothing and each operation opens (and reports) as usual.
  class Session {
   public:
    explicit Session(const DatabaseFile& file);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

   private:
    const DatabaseFile* file_;
    bool owner_ = false;
  };

  // From now on every operation runs on this one connection instead of opening the file: a
  // store kept in memory, which the benchmarks set beside the file store.
  void KeepConnection(std::shared_ptr<SQLite::Database> connection) {
    kept_ = std::move(connection);
  }

  template <class Work>
  bool Run(Work&& work) const {
    try {
      if (SQLite::Database* held = Held()) {
        work(*held);
        return true;
      }
      SQLite::Database db = Open();
      work(db);
      return true;
    } catch (const SQLite::Exception& e) {
      Report(e);
      return false;
    }
  }

  // Runs the work (no arguments) as one operation: every Run() within it shares one connection
  // and one transaction, committed at its end (rolled back when the work throws), so an
  // operation that reads or writes many rows opens the file once. The work must not begin a
  // transaction of its own. When the file cannot be opened the work runs all the same, each
  // Run() reporting its own failure; within another OneOperation the work joins it.
  template <class Work>
  void OneOperation(Work&& work) const {
    if (inOperation_) {
      work();
      return;
    }
    Session session(*this);
    SQLite::Database* db = Held();
    try {
      if (db != nullptr) db->exec("BEGIN");
    } catch (const SQLite::Exception&) {
      db = nullptr;
    }
    if (db == nullptr) {
      work();
      return;
    }
    struct Transaction {
      const DatabaseFile* file;
      SQLite::Database* db;
      bool done = false;
      ~Transaction() {
        file->inOperation_ = false;
        if (!done) (void)db->tryExec("ROLLBACK");
      }
    } transaction{this, db};
    inOperation_ = true;
    work();
    transaction.done = true;
    try {
      db->exec("COMMIT");
    } catch (const SQLite::Exception& e) {
      Report(e);
    }
  }

  // The failure of a query that found no row; reported like an engine error.
  static SQLite::Exception NoRow(std::string_view query);

 private:
  SQLite::Database Open() const;
  void Report(const SQLite::Exception& e) const;
  // The connection every operation shares now, or none.
  SQLite::Database* Held() const { return kept_ ? kept_.get() : session_.get(); }

  std::string path_;
  Messages* messages_;
  Mode mode_;
  std::shared_ptr<SQLite::Database> kept_;
  mutable std::unique_ptr<SQLite::Database> session_;
  mutable bool inOperation_ = false;
};

}  // namespace halvard::store
