/*
 * Tests how PrepareDatabases finds the character store and the rules database for a given
 * resources folder and user data folder. A store in the resources folder that is missing or
 * damaged is rebuilt there from StoreSchema, and a usable one is left as it is. When the resources
 * folder cannot be written, the store goes to the user data folder instead. When neither place can
 * hold it, the call reports an error. TempFolder gives each case fresh folders, and
 * RunUnprivileged makes the write check mean something when the tests run as root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestRecord.h"
#include "Unprivileged.h"
#include "store/Resources.h"
#include "store/StoreSchema.h"

namespace halvard::store {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The executable's own folder is dropped: /opt/halvard/bin/halvard has the parent bin, whose
// parent /opt/halvard gets Resources appended.
TEST(Resources, TheResourcesFolderIsBesideTheExecutablesFolder) {
  EXPECT_EQ(GetResourceFolder("/opt/halvard/bin/halvard"), fs::path("/opt/halvard/Resources"));
}

// The store is scratch: a missing or damaged one is made anew from the schema at start.
TEST(Resources, AMissingOrDamagedStoreIsMadeAnew) {
  // Each case pairs a label for failure messages with a function that leaves chardata.rsd in one
  // state: absent, a text file, a full schema less one row, or a full schema less one table.
  const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
      {"missing", [](const fs::path&) {}},
      {"not a database",
       [](const fs::path& p) { std::ofstream(p) << "garbage garbage garbage garbage"; }},
      {"a row short",
       [](const fs::path& p) {
         CreateDatabase(
             p, std::string(StoreSchema()) + "DELETE FROM Booleans WHERE Attribute = 'Retired';");
       }},
      {"a table short",
       [](const fs::path& p) {
         CreateDatabase(p, std::string(StoreSchema()) + "DROP TABLE CrossTraining;");
       }},
  };
  // Every case gets new folders, so a store rebuilt in one case cannot hide the damage of the
  // next.
  for (const auto& [what, damage] : cases) {
    TempFolder resources;
    TempFolder userData;
    damage(resources.path() / "chardata.rsd");
    const auto located = PrepareDatabases(resources.path(), userData.path());
    ASSERT_TRUE(located.ok()) << what << ": " << located.error();
    EXPECT_EQ(located.value().chardbFile, (resources.path() / "chardata.rsd").string()) << what;
    EXPECT_EQ(located.value().staticdbFile, (resources.path() / "staticdata.rsd").string());
    EXPECT_FALSE(located.value().storeInUserData);
    EXPECT_TRUE(IsUsableStore(located.value().chardbFile)) << what;
    // A store rebuilt in place must leave the user data folder untouched.
    EXPECT_TRUE(fs::is_empty(userData.path())) << what;
  }
}

TEST(Resources, AUsableStoreIsKept) {
  TempFolder resources;
  const fs::path store = resources.path() / "chardata.rsd";
  ASSERT_TRUE(
      CreateDatabase(store, std::string(StoreSchema()) +
                                "UPDATE Characteristics SET Value = 9 WHERE Attribute = 'Age';")
          .ok());
  // The user data path names a folder that is never created; the call succeeds only because the
  // store in resources is kept.
  ASSERT_TRUE(PrepareDatabases(resources.path(), resources.path() / "unused").ok());
  SQLite::Database db(store.string());
  // Age 9 survives only if the existing file was kept rather than rebuilt from the schema.
  EXPECT_EQ(db.execAndGet("SELECT Value FROM Characteristics WHERE Attribute = 'Age'").getInt(), 9);
}

// An installed, read-only resources folder: the store goes to the user's data folder. The
// superuser may write anywhere, so then the check runs in a child without its privileges.
TEST(Resources, AResourcesFolderThatCannotBeWrittenSendsTheStoreToTheUserDataFolder) {
  TempFolder top;
  const fs::path resources = top.path() / "Resources";
  const fs::path userData = top.path() / "data" / "Halvard";
  fs::create_directories(resources);
  fs::create_directories(userData.parent_path());
  // mkdtemp makes the top folder owner-only, so without these wider rights the unprivileged child
  // could not enter it or create the user data folder.
  fs::permissions(top.path(), fs::perms::all);
  fs::permissions(userData.parent_path(), fs::perms::all);
  // Read and search but no write for anyone, so the store cannot be created there.
  fs::permissions(resources, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);

  // Each distinct nonzero code names the step that failed, because only an exit status comes back
  // from a child process.
  const auto check = [&]() -> int {
    const auto located = PrepareDatabases(resources, userData);
    if (!located.ok()) return 10;
    if (!located.value().storeInUserData) return 11;
    if (located.value().chardbFile != (userData / "chardata.rsd").string()) return 12;
    if (!IsUsableStore(located.value().chardbFile)) return 13;
    if (fs::exists(resources / "chardata.rsd")) return 14;
    // A second start finds the store where the first left it.
    if (PrepareDatabases(resources, userData).value().chardbFile != located.value().chardbFile)
      return 15;
    return 0;
  };
  EXPECT_EQ(test::RunUnprivileged(check), 0);
}

TEST(Resources, NoStoreAnywhereIsAnError) {
  TempFolder top;
  const fs::path notAFolder = top.path() / "file";
  std::ofstream(notAFolder) << "x";
  // Both paths lie under a regular file, so neither folder can ever be created.
  const auto located = PrepareDatabases(notAFolder / "Resources", notAFolder / "data");
  EXPECT_FALSE(located.ok());
  EXPECT_FALSE(located.error().empty());
}

}  // namespace
}  // namespace halvard::store
