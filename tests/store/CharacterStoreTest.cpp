/*
 * Tests for CharacterStore, which reads and writes a character's values and lists in an SQLite
 * file through SELECT queries; a write goes to the stored row the query selects. The helpers build
 * the plain query for one row of the Characteristics, Booleans or Strings table. Each test starts
 * from a fresh TestRecord, whose messages object collects shown errors and beeps. The tests cover
 * query forms that must reach the same row, the record reset, SetTerm, grouped operations, and the
 * error path. On that path each call shows one "Database Error" message, beeps once, returns 0,
 * false or an empty string, and writes nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TestRecord.h"
#include "rules/Characteristics.h"
#include "state/CareerLists.h"

namespace halvard::store {
namespace {

using state::Record;
using test::TestRecord;
using namespace state;
using namespace rules;

// These are the twelve integer rows the reset, error and write tests walk through. DistinctValues
// writes each of them, so each must exist in a fresh store.
constexpr const char* kIntRows[] = {"Strength",   "Dexterity", "Endurance", "Intelligence",
                                    "Education",  "Social",    "Age",       "Term",
                                    "Assignment", "Rank",      "Cash",      "Pension"};
// Boolean rows set before the reset; Pension is set and checked separately in that test.
constexpr const char* kBoolRows[] = {"Academy", "College", "Honors", "ROTC", "Officer", "Retired"};

// The row name is pasted between single quotes as-is, so it must not contain a quote itself.
std::string IntQuery(const std::string& row) {
  return "SELECT Value FROM Characteristics WHERE Attribute = '" + row + "'";
}
std::string BoolQuery(const std::string& row) {
  return "SELECT Value FROM Booleans WHERE Attribute = '" + row + "'";
}
std::string StrQuery(const std::string& row) {
  return "SELECT Value FROM Strings WHERE Attribute = '" + row + "'";
}

// Upper- or lower-case keywords and spacing around = still address the Age row, in both
// directions.
TEST(CharacterStore, BothQueryFormsReadAndWriteTheSameRow) {
  TestRecord t;
  CharacterStore& store = t.record.store;
  const std::string upper = "SELECT Value FROM Characteristics WHERE Attribute = 'Age'";
  const std::string lower = "select Value from Characteristics where Attribute='Age'";
  store.SaveInt(upper, 22);
  EXPECT_EQ(store.GetInt(lower), 22);
  store.SaveInt(lower, 23);
  EXPECT_EQ(store.GetInt(upper), 23);

  store.SaveStr("select Value from Strings where Attribute='Service'", "Marines");
  EXPECT_EQ(store.GetString(StrQuery("Service")), "Marines");
  store.SaveBool("select Value from Booleans where Attribute='Officer'", true);
  EXPECT_TRUE(store.GetBool(BoolQuery("Officer")));
  // The other rows of the table are untouched.
  EXPECT_EQ(store.GetInt(IntQuery("Term")), 0);
  EXPECT_FALSE(store.GetBool(BoolQuery("Academy")));
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(CharacterStore, ResetEmptiesTheCharacterPensionFlagIncludedAndKeepsTheUsersChoices) {
  TestRecord t;
  Record& r = t.record;
  // Each row is set to 7 or true, so every row cleared by the reset is visible.
  for (const char* row : kIntRows) r.store.SaveInt(IntQuery(row), 7);
  for (const char* row : kBoolRows) r.store.SaveBool(BoolQuery(row), true);
  r.store.SaveBool(BoolQuery("Pension"), true);
  r.store.SaveStr(StrQuery("Service"), "Army");
  r.store.SaveStr(StrQuery("Arm"), "Infantry");
  r.store.AddToList(kSkillsList, "Rifle");
  AddDecoration(r, "MCUF");
  AddSA(r, "OCS");
  AddBenefit(r, "Low Passage");
  AddXT(r, "Infantry");
  // Header, work and log fields are filled. After the reset only name, home TL and sex keep their
  // values; the UPP digits, the other texts, the work fields and the log are emptied.
  r.header.NameText = "Ada";
  r.header.HomeTL = 9;
  r.header.Sex = 1;
  r.header.Upp = {"7", "7", "7", "7", "7", "7"};
  r.header.NobilityText = "Dame";
  r.header.AgeText = r.header.ServiceText = r.header.ArmText = r.header.RankText =
      r.header.TermText = "x";
  r.work.GAssignment = r.work.UAssignment = r.work.SAssignment = r.work.SkillSelection =
      r.work.creation_date = "x";
  r.work.GADM = 1;
  r.work.FirstTerm = r.work.Promoted = r.work.Aide = true;
  r.log.AddToLog("Age=18");

  r.ResetRecord();

  for (const char* row : kIntRows) EXPECT_EQ(r.store.GetInt(IntQuery(row)), 0) << row;
  for (const char* row : kBoolRows) EXPECT_FALSE(r.store.GetBool(BoolQuery(row))) << row;
  // A flag brought by an opened character file must not pass to the next character rolled.
  EXPECT_FALSE(r.store.GetBool(BoolQuery("Pension")));
  EXPECT_EQ(r.store.GetString(StrQuery("Service")), "");
  EXPECT_EQ(r.store.GetString(StrQuery("Arm")), "");
  for (const ListTable& list : {kSkillsList, kDecorationsList, kSpecialAssignmentsList,
                                kBenefitsList, kCrossTrainingList}) {
    EXPECT_TRUE(r.store.Rows(list).empty()) << list.table;
  }
  EXPECT_EQ(r.header.NameText, "Ada");
  EXPECT_EQ(r.header.HomeTL, 9);
  EXPECT_EQ(r.header.Sex, 1);
  for (const std::string& digit : r.header.Upp) EXPECT_EQ(digit, "");
  for (const std::string* field : {&r.header.NobilityText, &r.header.AgeText, &r.header.ServiceText,
                                   &r.header.ArmText, &r.header.RankText, &r.header.TermText}) {
    EXPECT_EQ(*field, "");
  }
  EXPECT_EQ(r.work.GAssignment, "");
  EXPECT_EQ(r.work.UAssignment, "");
  EXPECT_EQ(r.work.SAssignment, "");
  EXPECT_EQ(r.work.SkillSelection, "");
  EXPECT_EQ(r.work.creation_date, "");
  EXPECT_EQ(r.work.GADM, 0);
  EXPECT_FALSE(r.work.FirstTerm || r.work.Promoted || r.work.Aide);
  EXPECT_TRUE(r.log.Lines().empty());
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(CharacterStore, SetTermStoresShowsAndLogsTheBoldTermLine) {
  TestRecord t;
  t.record.log.AddToLog("Age=18");
  // SetTerm writes both the Term and Assignment rows, sets the header's term text, and appends a
  // bold log line. The ordinary line added later is not bold, and Text ends every line with a
  // newline.
  t.record.SetTerm(2, 3);
  EXPECT_EQ(t.record.store.GetInt(IntQuery("Term")), 2);
  EXPECT_EQ(t.record.store.GetInt(IntQuery("Assignment")), 3);
  EXPECT_EQ(t.record.header.TermText, "2");
  ASSERT_EQ(t.record.log.Lines().size(), 2u);
  EXPECT_FALSE(t.record.log.Lines()[0].bold);
  EXPECT_EQ(t.record.log.Lines()[1].text, "Term 2 Assignment 3");
  EXPECT_TRUE(t.record.log.Lines()[1].bold);
  t.record.log.AddToLog("Age=19");
  EXPECT_FALSE(t.record.log.Lines()[2].bold);
  EXPECT_EQ(t.record.log.Text(), "Age=18\nTerm 2 Assignment 3\nAge=19\n");
}

// Many rows in one operation: the work sees its own writes, another connection sees them only
// once the operation has ended, and an operation within it joins it.
TEST(CharacterStore, OneOperationWritesOnOneConnectionAndCommitsAtItsEnd) {
  TestRecord t;
  CharacterStore& store = t.record.store;
  // A separate read-only connection to the same file, opened fresh on each call, sees only what
  // has been committed.
  const auto seenElsewhere = [&] {
    SQLite::Database other(t.chardb().string(), SQLite::OPEN_READONLY);
    return other.execAndGet(IntQuery("Cash")).getInt();
  };
  store.OneOperation([&] {
    store.SaveInt(IntQuery("Cash"), 500);
    // The nested OneOperation joins the outer one. Its list write is visible inside, and the other
    // connection still reads 0 for Cash until the outer lambda returns.
    store.OneOperation([&] { store.AddToList(kSkillsList, "Rifle", true, 3); });
    EXPECT_EQ(store.GetInt(IntQuery("Cash")), 500);
    EXPECT_EQ(store.ReadAll(kSkillsList), std::vector<std::string>{"Rifle-3"});
    EXPECT_EQ(seenElsewhere(), 0);
  });
  EXPECT_EQ(seenElsewhere(), 500);
  EXPECT_EQ(store.ReadAll(kSkillsList), std::vector<std::string>{"Rifle-3"});
  EXPECT_TRUE(t.messages.shown.empty());
}

// Each call adds one message: a missing row on read, the same row on write, a SELECT whose Value
// is computed rather than stored, and text that is not SQL.
TEST(CharacterStore, AQueryThatFindsNoRowOrNoStoredValueIsADatabaseErrorNotAWrite) {
  TestRecord t;
  CharacterStore& store = t.record.store;
  EXPECT_EQ(store.GetInt(IntQuery("Wisdom")), 0);
  store.SaveInt(IntQuery("Wisdom"), 3);
  store.SaveInt("SELECT 1 + 1 AS Value FROM Characteristics", 3);
  store.SaveInt("not a query", 3);
  ASSERT_EQ(t.messages.shown.size(), 4u);
  EXPECT_EQ(t.messages.shown[0],
            "Database Error: 12\n\nno row answers the query: " + IntQuery("Wisdom"));
  EXPECT_EQ(t.messages.shown[1].rfind("Database Error: 12\n\n", 0), 0u);
  EXPECT_EQ(t.messages.shown[2].rfind("Database Error: 21\n\nthe query selects no stored Value", 0),
            0u);
  EXPECT_EQ(t.messages.shown[3].rfind("Database Error: 1\n\n", 0), 0u);
  // No failed write changed a row; all twelve still read 0.
  for (const char* row : kIntRows) EXPECT_EQ(store.GetInt(IntQuery(row)), 0) << row;
}

// Every Characteristics row set to its own value, the values falling where the row ids rise
// (so an order by value and an order by row id differ).
std::map<std::string, int> DistinctValues(CharacterStore& store) {
  std::map<std::string, int> values;
  // The values count down from 39 in kIntRows order, Strength 39 to Pension 28, so each row holds
  // a different value.
  int value = 40;
  for (const char* row : kIntRows) store.SaveInt(IntQuery(row), values[row] = --value);
  return values;
}

std::map<std::string, int> ReadValues(CharacterStore& store) {
  std::map<std::string, int> values;
  for (const char* row : kIntRows) values[row] = store.GetInt(IntQuery(row));
  return values;
}

TEST(CharacterStore, AWriteChangesExactlyTheRowItsQuerySelects) {
  // Each query selects Age in a form the store must see through: comments, SELECT *, an extra
  // column, a WITH clause, an alias with a quoted table, and "from (" inside a string. In the IN
  // query ordered by value, Age (33) comes before Strength (39), the reverse of row order, so the
  // write must follow the ordered result.
  const char* queries[] = {
      "/* c */ SELECT Value FROM Characteristics WHERE Attribute = 'Age'",
      "-- the age\n  SELECT Value FROM Characteristics WHERE Attribute = 'Age'",
      "SELECT*FROM Characteristics WHERE Attribute='Age'",
      "SELECT Attribute, Value FROM Characteristics WHERE Attribute = 'Age'",
      "WITH a(n) AS (SELECT 'Age') SELECT Value FROM Characteristics WHERE Attribute = "
      "(SELECT n FROM a)",
      "SELECT DISTINCT c.Value FROM \"Characteristics\" c WHERE c.Attribute = 'Age' /* FROM x */",
      "select Value from Characteristics where Attribute in ('Strength', 'Age') order by 1",
      "SELECT Value FROM Characteristics WHERE Attribute = 'from (' || 'x' OR Attribute = 'Age'",
  };
  for (const char* query : queries) {
    TestRecord t;
    CharacterStore& store = t.record.store;
    std::map<std::string, int> expected = DistinctValues(store);
    store.SaveInt(query, 77);
    expected["Age"] = 77;
    EXPECT_EQ(ReadValues(store), expected) << query;
    EXPECT_THAT(t.messages.shown, ::testing::IsEmpty()) << query;
  }
  TestRecord t;
  // Strings behave the same way: a comment and select * still write only the Arm row, leaving
  // Service empty.
  t.record.store.SaveStr("/* arm */ select * from Strings where Attribute='Arm'", "Cavalry");
  EXPECT_EQ(t.record.store.GetString(StrQuery("Arm")), "Cavalry");
  EXPECT_EQ(t.record.store.GetString(StrQuery("Service")), "");
}

TEST(CharacterStore, AQueryTheStoreCannotWriteThroughIsADatabaseErrorAndChangesNothing) {
  // Each query has no single stored row behind it, takes Value from something other than the
  // table's Value column, or is no SELECT. Each must show one message, beep once, and leave every
  // value as it was.
  const char* queries[] = {
      // Two tables, a subquery or a WITH table in FROM: no single stored row to write.
      "SELECT s.Value FROM Characteristics c, Characteristics s WHERE c.Attribute = 'Age' AND "
      "s.Attribute = 'Education'",
      "SELECT Value FROM (SELECT * FROM Characteristics) WHERE Attribute = 'Age'",
      "WITH c AS (SELECT * FROM Characteristics) SELECT Value FROM c WHERE Attribute = 'Age'",
      "SELECT Value FROM Characteristics WHERE Attribute = 'Age' UNION SELECT Value FROM "
      "Characteristics WHERE Attribute = 'Education'",
      // A Value that is not the stored Value column.
      "SELECT Rank AS Value FROM (SELECT 5 AS Rank)",
      "SELECT Attribute AS Value FROM Characteristics WHERE Attribute = 'Age'",
      "SELECT Value AS Level FROM Characteristics WHERE Attribute = 'Age'",
      // No SELECT at all.
      "UPDATE Characteristics SET Value = 99",
  };
  for (const char* query : queries) {
    TestRecord t;
    CharacterStore& store = t.record.store;
    const std::map<std::string, int> before = DistinctValues(store);
    store.SaveInt(query, 77);
    ASSERT_EQ(t.messages.shown.size(), 1u) << query;
    EXPECT_EQ(t.messages.shown[0].rfind("Database Error: ", 0), 0u) << t.messages.shown[0];
    EXPECT_EQ(t.messages.beeps, 1) << query;
    EXPECT_EQ(ReadValues(store), before) << query;
  }
}

// A store that is missing, is no database, or lacks a table or a row: every operation shows
// the database error message once and goes on with its neutral value.
struct BrokenStore {
  const char* name;
  // Damages the store file after TestRecord has made it and before the first store call.
  void (*breakIt)(const std::filesystem::path& store);
  std::string message;  // the start of the message
};

void Remove(const std::filesystem::path& p) {
  std::filesystem::remove(p);
}
void Garble(const std::filesystem::path& p) {
  // Truncates the file and writes plain text, so opening it gives the "file is not a database"
  // message.
  std::ofstream(p, std::ios::trunc) << "this is a text file, not a database, at all.............";
}
void Exec(const std::filesystem::path& p, const char* sql) {
  // Opens the existing file read-write and runs the damaging SQL directly, without the store.
  SQLite::Database db(p.string(), SQLite::OPEN_READWRITE);
  db.exec(sql);
}

class BrokenStoreTest : public ::testing::TestWithParam<BrokenStore> {};

TEST_P(BrokenStoreTest, ShowsTheDatabaseErrorAndGivesNeutralValues) {
  TestRecord t;
  GetParam().breakIt(t.chardb());
  Record& r = t.record;
  // Checks one message and one beep, then clears both counters so the next operation is measured
  // alone.
  const auto expectOneMessage = [&](const char* what) {
    ASSERT_EQ(t.messages.shown.size(), 1u) << what;
    EXPECT_EQ(t.messages.shown[0].rfind(GetParam().message, 0), 0u) << t.messages.shown[0];
    EXPECT_EQ(t.messages.beeps, 1) << what;
    t.messages.shown.clear();
    t.messages.beeps = 0;
  };
  EXPECT_EQ(r.store.GetInt(IntQuery("Strength")), 0);
  expectOneMessage("GetInt");
  EXPECT_FALSE(r.store.GetBool(BoolQuery("Officer")));
  expectOneMessage("GetBool");
  EXPECT_EQ(r.store.GetString(StrQuery("Service")), "");
  expectOneMessage("GetString");
  r.store.SaveInt(IntQuery("Strength"), 5);
  expectOneMessage("SaveInt");
  EXPECT_TRUE(GetDecorations(r).empty());
  expectOneMessage("GetDecorations");
  EXPECT_FALSE(HasBenefit(r, "Gun"));
  expectOneMessage("HasBenefit");
  // IncAttribute reaches the store too and fails once. Afterwards the first UPP digit is still
  // empty and the log has no line.
  IncAttribute(r, "+1 Str");
  expectOneMessage("IncAttribute");
  EXPECT_EQ(r.header.Upp[0], "");
  EXPECT_TRUE(r.log.Lines().empty());
}

// Four faults: the file removed, overwritten with text, stripped of its tables, or emptied of its
// rows. The test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenStoreTest,
    ::testing::Values(
        BrokenStore{"Missing", Remove, "Database Error: 14\n\nunable to open database file"},
        BrokenStore{"NotADatabase", Garble, "Database Error: 26\n\nfile is not a database"},
        BrokenStore{"NoTables",
                    [](const std::filesystem::path& p) {
                      Exec(p,
                           "DROP TABLE Characteristics; DROP TABLE Booleans; DROP TABLE Strings;"
                           "DROP TABLE Decorations; DROP TABLE Benefits;");
                    },
                    "Database Error: 1\n\nno such table"},
        BrokenStore{"NoRows",
                    [](const std::filesystem::path& p) {
                      // With the value tables emptied, their reads find no row. Dropping
                      // Decorations and Benefits makes the list calls fail here too, so only the
                      // shared "Database Error: " prefix is checked.
                      Exec(p,
                           "DELETE FROM Characteristics; DELETE FROM Booleans;"
                           "DELETE FROM Strings; DROP TABLE Decorations; DROP TABLE Benefits;");
                    },
                    "Database Error: "}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace halvard::store
