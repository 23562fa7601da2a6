#include "CharacterStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <memory>

#include "Text.h"

namespace halvard::store {

namespace {

// The caller's SELECT with the row id of each row put in front of its columns, so that the row
// it finds can be updated: "select Value from T where …" becomes
// "SELECT rowid AS halvard_rowid, Value from T where …". A text that does not begin with
// SELECT is left as it is and fails where it is prepared.
std::string WithRowId(std::string_view query) {
  std::size_t at = 0;
  while (at < query.size() && std::isspace(static_cast<unsigned char>(query[at]))) ++at;
  constexpr std::string_view kSelect = "select";
  if (query.size() < at + kSelect.size() + 1 ||
      !SameText(query.substr(at, kSelect.size()), kSelect) ||
      !std::isspace(static_cast<unsigned char>(query[at + kSelect.size()]))) {
    return std::string(query);
  }
  return "SELECT rowid AS halvard_rowid, " + std::string(query.substr(at + kSelect.size() + 1));
}

// Index of the column with that name (ignoring case), or fallback.
int ColumnIndex(const SQLite::Statement& statement, std::string_view name, int fallback) {
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    if (SameText(statement.getColumnName(i), name)) return i;
  }
  return fallback;
}

// The table that a result column of the query comes from, as the engine resolves it.
std::string OriginTable(SQLite::Database& db, const std::string& query, int column) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db.getHandle(), query.c_str(), -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
  if (rc != SQLITE_OK) throw SQLite::Exception(db.getHandle(), rc);
  const char* table = sqlite3_column_table_name(raw, column);
  return table == nullptr ? std::string() : std::string(table);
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
    const std::string selection = WithRowId(query);
    SQLite::Statement select(db, selection);
    if (!select.executeStep()) throw DatabaseFile::NoRow(query);
    const int valueColumn = ColumnIndex(select, "Value", 1);
    const std::string table = OriginTable(db, selection, valueColumn);
    if (table.empty()) {
      throw SQLite::Exception("the query selects no stored Value to write: " + std::string(query),
                              SQLITE_MISUSE);
    }
    const std::int64_t rowid = select.getColumn(0).getInt64();
    const std::string column = select.getColumnName(valueColumn);
    select.reset();
    SQLite::Statement update(
        db, "UPDATE " + Quoted(table) + " SET " + Quoted(column) + " = ? WHERE rowid = ?");
    BindValue(update, 1, value);
    update.bind(2, rowid);
    update.exec();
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
    SQLite::Statement select(db, WithRowId(list.query));
    const int nameColumn = ColumnIndex(select, list.nameColumn, 1);
    while (select.executeStep()) {
      if (!SameText(select.getColumn(nameColumn).getText(), name)) continue;
      if (!raiseExisting || list.countColumn.empty()) {
        outcome = ListAdd::AlreadyThere;
        return;
      }
      const std::int64_t rowid = select.getColumn(0).getInt64();
      select.reset();
      const std::string column = Quoted(list.countColumn);
      SQLite::Statement update(db, "UPDATE " + Quoted(list.table) + " SET " + column + " = MIN(" +
                                       column + " + ?, 2147483647) WHERE rowid = ?");
      update.bind(1, count);
      update.bind(2, rowid);
      update.exec();
      outcome = ListAdd::Raised;
      return;
    }
    select.reset();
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
    std::string text = row.name.substr(0, nameLimit);
    if (!list.countColumn.empty()) text += "-" + Decimal(row.count);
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

void CharacterStore::ResetRows() {
  file_.Run([&](SQLite::Database& db) {
    SQLite::Transaction transaction(db);
    db.exec(
        "UPDATE Characteristics SET Value = 0 WHERE Attribute IN ('Strength', 'Dexterity', "
        "'Endurance', 'Intelligence', 'Education', 'Social', 'Age', 'Term', 'Assignment', "
        "'Rank', 'Cash', 'Pension');"
        "UPDATE Booleans SET Value = 0 WHERE Attribute IN ('Academy', 'Honors', 'College', "
        "'ROTC', 'Officer', 'Retired');"
        "UPDATE Strings SET Value = '' WHERE Attribute IN ('Service', 'Arm');");
    for (const ListTable& list : kAllLists) db.exec("DELETE FROM " + Quoted(list.table));
    transaction.commit();
  });
}

}  // namespace halvard::store
