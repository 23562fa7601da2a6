#include "CharacterStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>

#include "StoreSchema.h"
#include "Text.h"

namespace halvard::store {

namespace {

// A query failure of the store's own making (the engine accepted the query, but the store
// cannot write through it); shown like an engine error.
SQLite::Exception Unwritable(std::string_view why, std::string_view query) {
  return SQLite::Exception(std::string(why) + ": " + std::string(query), SQLITE_MISUSE);
}

// ASCII comparison for SQL keywords and identifiers, whose case rules are SQL's, not a name's.
bool SameKeyword(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool WordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u == '$' || u >= 0x80;
}

// Where the FROM of the query's main SELECT begins: the first FROM keyword outside parentheses
// after the first SELECT keyword outside parentheses, skipping comments, quoted texts and quoted
// names. So a leading comment, a WITH clause or "SELECT*FROM" are found alike.
std::optional<std::size_t> MainFrom(std::string_view query) {
  int depth = 0;
  bool selectSeen = false;
  std::size_t at = 0;
  while (at < query.size()) {
    const char c = query[at];
    const char next = at + 1 < query.size() ? query[at + 1] : '\0';
    if (c == '-' && next == '-') {
      at = query.find('\n', at);
    } else if (c == '/' && next == '*') {
      at = query.find("*/", at + 2);
      if (at != std::string_view::npos) at += 2;
    } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
      // A doubled quote inside a quoted text reads as two quoted texts in a row, which is the
      // same for finding keywords.
      at = query.find(c == '[' ? ']' : c, at + 1);
      if (at != std::string_view::npos) ++at;
    } else if (WordChar(c)) {
      const std::size_t start = at;
      while (at < query.size() && WordChar(query[at])) ++at;
      const std::string_view word = query.substr(start, at - start);
      if (depth == 0 && !selectSeen && SameKeyword(word, "select")) selectSeen = true;
      if (depth == 0 && selectSeen && SameKeyword(word, "from")) return start;
    } else {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      ++at;
    }
  }
  return std::nullopt;
}

std::string TextOf(const char* text) {
  return text == nullptr ? std::string() : std::string(text);
}

// The rows that a query selects, each with the row id it comes from, so that the store writes
// exactly the row the query selects. The store appends the row id to the columns of the main
// SELECT ("… Value, rowid AS halvard_rowid FROM …") and accepts the query only when the engine
// says that the named column is that stored column of a table and the row id is that same
// table's; the engine resolves a bare rowid only for a single table in FROM, so joins,
// subqueries and computed values are refused with a database error, never written elsewhere.
class RowSelection {
 public:
  // column: the stored column to write ("Value", or a list's name column); table: the table it
  // must come from, or empty for any.
  RowSelection(SQLite::Database& db, std::string_view query, std::string_view column,
               std::string_view table)
      : db_(db) {
    const std::optional<std::size_t> from = MainFrom(query);
    std::string text(query);
    if (from) text.insert(*from, ", rowid AS halvard_rowid ");
    if (Prepare(text) != SQLITE_OK) {
      // The query as written may be at fault: then its own error is the one to show.
      const int rc = Prepare(std::string(query));
      if (rc != SQLITE_OK) throw SQLite::Exception(db_.getHandle(), rc);
      throw Unwritable("the store cannot tell which row the query selects", query);
    }
    if (!sqlite3_stmt_readonly(statement_.get())) throw Unwritable("the query is no SELECT", query);
    const int count = sqlite3_column_count(statement_.get());
    rowid_ = from ? count - 1 : -1;
    for (int i = 0; i < count && column_ < 0; ++i) {
      if (i != rowid_ && SameKeyword(TextOf(sqlite3_column_name(statement_.get(), i)), column)) {
        column_ = i;
      }
    }
    const std::string noColumn = "the query selects no stored " + std::string(column) + " to write";
    if (column_ < 0) throw Unwritable(noColumn, query);
    table_ = TextOf(sqlite3_column_table_name(statement_.get(), column_));
    column_name_ = TextOf(sqlite3_column_origin_name(statement_.get(), column_));
    if (table_.empty() || !SameKeyword(column_name_, column) ||
        (!table.empty() && !SameKeyword(table_, table))) {
      throw Unwritable(noColumn, query);
    }
    if (rowid_ < 0 ||
        !SameKeyword(TextOf(sqlite3_column_table_name(statement_.get(), rowid_)), table_)) {
      throw Unwritable("the store cannot tell which row the query selects", query);
    }
  }

  // Moves to the next row; false after the last.
  bool Step() {
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SQLite::Exception(db_.getHandle(), rc);
  }
  // Lets the rows go, so the table can be written.
  void Finish() { sqlite3_reset(statement_.get()); }

  std::string_view Text() const {
    const auto* text = sqlite3_column_text(statement_.get(), column_);
    return text == nullptr ? std::string_view()
                           : std::string_view(reinterpret_cast<const char*>(text),
                                              sqlite3_column_bytes(statement_.get(), column_));
  }
  std::int64_t RowId() const { return sqlite3_column_int64(statement_.get(), rowid_); }
  // The table and column the written value lives in.
  const std::string& Table() const { return table_; }
  const std::string& Column() const { return column_name_; }

 private:
  int Prepare(const std::string& text) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.getHandle(), text.c_str(), -1, &raw, nullptr);
    statement_.reset(raw);
    return rc;
  }

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  SQLite::Database& db_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
  int column_ = -1;
  int rowid_ = -1;
  std::string table_;
  std::string column_name_;
};

// Index of the column with that name (ignoring case), or fallback.
int ColumnIndex(const SQLite::Statement& statement, std::string_view name, int fallback) {
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    if (SameKeyword(statement.getColumnName(i), name)) return i;
  }
  return fallback;
}

// Runs an UPDATE that must change exactly one row.
void UpdateOneRow(SQLite::Database& db, SQLite::Statement& update, std::string_view query) {
  update.exec();
  if (db.getChanges() != 1) throw Unwritable("the row the query selects was not written", query);
}

std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// Binds the value to a statement parameter; booleans are stored as 0 and 1.
void BindValue(SQLite::Statement& statement, int index, int value) {
  statement.bind(index, value);
}
void BindValue(SQLite::Statement& statement, int index, bool value) {
  statement.bind(index, value ? 1 : 0);
}
void BindValue(SQLite::Statement& statement, int index, const std::string& value) {
  statement.bind(index, value);
}

constexpr ListTable kAllLists[] = {kSkillsList, kDecorationsList, kSpecialAssignmentsList,
                                   kBenefitsList, kCrossTrainingList};

}  // namespace

CharacterStore::CharacterStore(std::string path, Messages& messages)
    : file_(std::move(path), messages, DatabaseFile::Mode::Scratch) {}

template <class T>
void CharacterStore::Save(std::string_view query, const T& value) {
  file_.Run([&](SQLite::Database& db) {
    RowSelection select(db, query, "Value", "");
    if (!select.Step()) throw DatabaseFile::NoRow(query);
    const std::int64_t rowid = select.RowId();
    select.Finish();
    SQLite::Statement update(db, "UPDATE " + Quoted(select.Table()) + " SET " +
                                     Quoted(select.Column()) + " = ? WHERE rowid = ?");
    BindValue(update, 1, value);
    update.bind(2, rowid);
    UpdateOneRow(db, update, query);
  });
}

void CharacterStore::SaveInt(std::string_view query, int value) {
  Save(query, value);
}
void CharacterStore::SaveStr(std::string_view query, const std::string& value) {
  Save(query, value);
}
void CharacterStore::SaveBool(std::string_view query, bool value) {
  Save(query, value);
}

int CharacterStore::GetInt(std::string_view query) {
  int value = 0;
  file_.Run([&](SQLite::Database& db) {
    SQLite::Statement select(db, std::string(query));
    if (!select.executeStep()) throw DatabaseFile::NoRow(query);
    value = select.getColumn(ColumnIndex(select, "Value", 0)).getInt();
  });
  return value;
}

bool CharacterStore::GetBool(std::string_view query) {
  return GetInt(query) != 0;
}

std::string CharacterStore::GetString(std::string_view query) {
  std::string value;
  file_.Run([&](SQLite::Database& db) {
    SQLite::Statement select(db, std::string(query));
    if (!select.executeStep()) throw DatabaseFile::NoRow(query);
    value = select.getColumn(ColumnIndex(select, "Value", 0)).getString();
  });
  return value;
}

std::optional<int> CharacterStore::AdjustCharacteristic(std::string_view attribute, int delta,
                                                        int low, int high) {
  std::optional<int> result;
  file_.Run([&](SQLite::Database& db) {
    SQLite::Statement select(db, "SELECT Value FROM Characteristics WHERE Attribute = ?");
    select.bind(1, std::string(attribute));
    if (!select.executeStep()) throw DatabaseFile::NoRow(select.getQuery());
    const long long raised = select.getColumn(0).getInt64() + delta;
    const int value = static_cast<int>(raised < low ? low : (raised > high ? high : raised));
    select.reset();
    SQLite::Statement update(db, "UPDATE Characteristics SET Value = ? WHERE Attribute = ?");
    update.bind(1, value);
    update.bind(2, std::string(attribute));
    update.exec();
    result = value;
  });
  return result;
}

ListAdd CharacterStore::AddToList(const ListTable& list, const std::string& name,
                                  bool raiseExisting, int count) {
  ListAdd outcome = ListAdd::Failed;
  file_.Run([&](SQLite::Database& db) {
    RowSelection select(db, list.query, list.nameColumn, list.table);
    while (select.Step()) {
      if (!SameText(select.Text(), name)) continue;
      if (!raiseExisting || list.countColumn.empty()) {
        outcome = ListAdd::AlreadyThere;
        return;
      }
      const std::int64_t rowid = select.RowId();
      select.Finish();
      const std::string column = Quoted(list.countColumn);
      SQLite::Statement update(db, "UPDATE " + Quoted(list.table) + " SET " + column + " = MIN(" +
                                       column + " + ?, 2147483647) WHERE rowid = ?");
      update.bind(1, count);
      update.bind(2, rowid);
      UpdateOneRow(db, update, list.query);
      outcome = ListAdd::Raised;
      return;
    }
    select.Finish();
    std::string insert = "INSERT INTO " + Quoted(list.table) + " (" + Quoted(list.nameColumn);
    insert += list.countColumn.empty() ? ") VALUES (?)"
                                       : ", " + Quoted(list.countColumn) + ") VALUES (?, ?)";
    SQLite::Statement statement(db, insert);
    statement.bind(1, name);
    if (!list.countColumn.empty()) statement.bind(2, count);
    statement.exec();
    outcome = ListAdd::Inserted;
  });
  return outcome;
}

std::vector<ListRow> CharacterStore::Rows(const ListTable& list) {
  std::vector<ListRow> rows;
  const bool ok = file_.Run([&](SQLite::Database& db) {
    SQLite::Statement select(db, std::string(list.query));
    const int nameColumn = ColumnIndex(select, list.nameColumn, 0);
    const int countColumn =
        list.countColumn.empty() ? -1 : ColumnIndex(select, list.countColumn, 1);
    while (select.executeStep()) {
      rows.push_back({select.getColumn(nameColumn).getString(),
                      countColumn < 0 ? 0 : select.getColumn(countColumn).getInt()});
    }
  });
  if (!ok) rows.clear();
  return rows;
}

std::vector<std::string> CharacterStore::ReadAll(const ListTable& list, std::size_t nameLimit) {
  std::vector<std::string> texts;
  for (const ListRow& row : Rows(list)) {
    std::string text = FirstChars(row.name, nameLimit);
    // Appended piece by piece: "-" + Decimal(...) trips GCC 12's -Wrestrict false positive in
    // optimised builds.
    if (!list.countColumn.empty()) {
      text += '-';
      text += Decimal(row.count);
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

bool CharacterStore::Has(const ListTable& list, std::string_view name) {
  for (const ListRow& row : Rows(list)) {
    if (SameText(row.name, name)) return true;
  }
  return false;
}

void CharacterStore::DeleteAll(const ListTable& list) {
  file_.Run([&](SQLite::Database& db) { db.exec("DELETE FROM " + Quoted(list.table)); });
}

void CharacterStore::KeepInMemory() {
  PrepareSqlite();
  auto db = std::make_shared<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
  db->exec(std::string(StoreSchema()));
  KeepConnection(std::move(db));
}

void CharacterStore::ResetRows() {
  file_.Run([&](SQLite::Database& db) {
    SQLite::Transaction transaction(db);
    db.exec(
        "UPDATE Characteristics SET Value = 0 WHERE Attribute IN ('Strength', 'Dexterity', "
        "'Endurance', 'Intelligence', 'Education', 'Social', 'Age', 'Term', 'Assignment', "
        "'Rank', 'Cash', 'Pension');"
        "UPDATE Booleans SET Value = 0 WHERE Attribute IN ('Academy', 'Honors', 'College', "
        "'ROTC', 'Officer', 'Retired', 'Pension');"
        "UPDATE Strings SET Value = '' WHERE Attribute IN ('Service', 'Arm');");
    for (const ListTable& list : kAllLists) db.exec("DELETE FROM " + Quoted(list.table));
    transaction.commit();
  });
}

}  // namespace halvard::store
