#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DatabaseFile.h"

namespace halvard::store {

// One of the five list tables of the store: its name column, its count column (empty for
// CrossTraining, which has none) and the query that selects its rows in stored order.
struct ListTable {
  std::string_view table;
  std::string_view nameColumn;
  std::string_view countColumn;
  std::string_view query;
};

inline constexpr ListTable kSkillsList{"Skills", "Skill", "Level", "select * from 'Skills'"};
inline constexpr ListTable kDecorationsList{"Decorations", "Decoration", "Number",
                                            "select * from 'Decorations'"};
inline constexpr ListTable kSpecialAssignmentsList{"SpecialAssignments", "Assignment", "Number",
                                                   "select * from 'SpecialAssignments'"};
inline constexpr ListTable kBenefitsList{"Benefits", "Benefit", "Number",
                                         "select * from 'Benefits'"};
inline constexpr ListTable kCrossTrainingList{"CrossTraining", "Arm", "",
                                              "select * from 'CrossTraining'"};

// One row of a list table; count is 0 for a table without counts.
struct ListRow {
  std::string name;
  int count = 0;
};

// What adding a name to a list did.
enum class ListAdd { Raised, Inserted, AlreadyThere, Failed };

// The character store, "chardata.rsd": three scalar tables (Characteristics, Booleans, Strings)
// of Attribute/Value rows and five list tables. Every operation opens its own connection and
// lets it go; a failure shows the database error message and the operation goes on with its
// neutral value (no change, 0, false, empty text, empty list).
class CharacterStore {
 public:
  CharacterStore(std::string path, Messages& messages);

  // The location of the store file.
  const std::string& Path() const { return file_.Path(); }

  // One connection for every operation while the session lives (DatabaseFile::Session): a step
  // that reads and writes many rows opens one at its start.
  DatabaseFile::Session OneConnection() const { return DatabaseFile::Session(file_); }

  // Runs every operation on the one connection given (see DatabaseFile::KeepConnection).
  void KeepConnection(std::shared_ptr<SQLite::Database> connection) {
    file_.KeepConnection(std::move(connection));
  }

  // Moves the store to a new database in memory holding the empty store, on one kept
  // connection: for characters no file needs to hold. Throws SQLite::Exception when the engine
  // cannot make it.
  void KeepInMemory();

  // Scalar accessors. The query is the SELECT that yields the row's Value column, in either of
  // the forms "SELECT Value FROM Characteristics WHERE Attribute = 'Age'" and
  // "select Value from Characteristics where Attribute='Age'". A write goes to the stored row
  // of the first result row; any SELECT of a stored Value from one table works (comments, a
  // WITH clause, "SELECT*"). A query the store cannot write through (a join, a subquery in
  // FROM, a computed Value, no row) is a database error and changes nothing.
  void SaveInt(std::string_view query, int value);
  void SaveStr(std::string_view query, const std::string& value);
  void SaveBool(std::string_view query, bool value);
  int GetInt(std::string_view query);
  bool GetBool(std::string_view query);
  std::string GetString(std::string_view query);

  // On one connection: reads a Characteristics row, adds delta, keeps the result within
  // [low, high], writes it back. The new value, or nothing when the store failed.
  std::optional<int> AdjustCharacteristic(std::string_view attribute, int delta, int low, int high);

  // List pattern. Names compare ignoring case (SameText); a stored name keeps its first
  // spelling. Adds count (1 and up) to the first row whose name matches among the rows of
  // list.query (which must select the list's name column from its table, as the scalar writes
  // do), or inserts the name with that count; a sum past the largest 32-bit integer stops there.
  // With raiseExisting false (and always for a table without counts) a matching row is left as
  // it is.
  ListAdd AddToList(const ListTable& list, const std::string& name, bool raiseExisting = true,
                    int count = 1);
  // Every row, in stored order.
  std::vector<ListRow> Rows(const ListTable& list);
  // Every row as name "-" count (the bare name for a table without counts), the name cut to
  // its first nameLimit characters (code points).
  std::vector<std::string> ReadAll(const ListTable& list,
                                   std::size_t nameLimit = std::string::npos);
  bool Has(const ListTable& list, std::string_view name);
  void DeleteAll(const ListTable& list);

  // Runs the work (no arguments) as one operation on one connection and one transaction, for
  // work that reads or writes many rows; see DatabaseFile::OneOperation.
  template <class Work>
  void OneOperation(Work&& work) {
    file_.OneOperation(std::forward<Work>(work));
  }

  // Returns every scalar row to the empty character, the boolean Pension included (a character
  // not yet rolled has no pension), and empties the five lists, in one transaction.
  void ResetRows();

 private:
  template <class T>
  void Save(std::string_view query, const T& value);

  DatabaseFile file_;
};

}  // namespace halvard::store
