/*
 * Tests IncRank, which raises the stored Rank by one, looks up the title for the new rank and the
 * character's Officer or Enlisted type, writes it to header.RankText and logs a promotion line.
 * IncRankTest loads a small Ranks table through UseRanks, or uses the shipped data when none is
 * loaded. Set writes the service, the officer flag and the rank.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "career/Rank.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ranks stored out of order, so titles must be taken in rank order; the fourth officer title
// is given by the test.
class IncRankTest : public ::testing::Test {
 protected:
  // Enlisted rows stop at rank 2 and officer rows at 5, so some raises find no title.
  void UseRanks(const std::string& fourthOfficerTitle) {
    t.UseRules(
        "CREATE TABLE Ranks (Type TEXT, Rank INTEGER, Title TEXT);"
        "INSERT INTO Ranks VALUES ('Enlisted', 2, 'Lance Corporal'), ('Officer', 2, 'Lieutenant'),"
        "('Enlisted', 1, 'Private'), ('Officer', 1, 'Ensign'), ('Officer', 3, 'Captain'),"
        "('Officer', 4, '" +
        fourthOfficerTitle + "'), ('Officer', 5, 'Lt Colonel');");
  }
  void Set(const char* service, bool officer, int rank) {
    SetText(t.record, "Service", service);
    SetFlag(t.record, "Officer", officer);
    SetCharacteristic(t.record, "Rank", rank);
  }
  int Rank() { return GetCharacteristic(t.record, "Rank"); }

  TestRecord t;
};

// Each case raises the given rank by one: an Army officer at 2 becomes Captain. A Marines officer
// reaching 4 becomes Force Commander in place of the table's title, in any letter case of the
// service, and at 5 takes the table's title again.
TEST_F(IncRankTest, TitleOfTheNewRankForTheCharactersType) {
  UseRanks("Major");
  const std::tuple<const char*, bool, int, const char*> cases[] = {
      {"Army", false, 0, "Private"},
      {"Marines", false, 1, "Lance Corporal"},
      {"Army", true, 0, "Ensign"},
      {"Army", true, 2, "Captain"},
      {"Army", true, 3, "Major"},
      {"Marines", true, 3, "Force Commander"},
      {"marines", true, 3, "Force Commander"},
      {"Marines", true, 4, "Lt Colonel"},
  };
  for (const auto& [service, officer, before, title] : cases) {
    // Clearing the log lets each case expect exactly one promotion line.
    t.record.log.Clear();
    Set(service, officer, before);
    IncRank(t.record);
    EXPECT_EQ(Rank(), before + 1) << title;
    EXPECT_EQ(t.record.header.RankText, title);
    EXPECT_THAT(LogLines(t.record), ElementsAre(std::string("Promoted to ") + title));
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

// With the rules data the program ships: every rank climbed one by one shows the next title of
// the table, officers from "Second Lieutenant" to ten, enlisted men to ten.
TEST_F(IncRankTest, EveryRankOfTheShippedTableInOrder) {
  const std::vector<std::string> officers = {
      "Second Lieutenant",  "Lieutenant", "Captain",           "Major",
      "Lieutenant Colonel", "Colonel",    "Brigadier General", "Major General",
      "Lieutenant General", "General"};
  const std::vector<std::string> enlisted = {
      "Private",        "Private First Class",   "Lance Corporal", "Corporal",
      "Sergeant",       "Gunnery Sergeant",      "Lead Sergeant",  "First Sergeant",
      "Sergeant Major", "Command Sergeant Major"};
  const std::tuple<const char*, bool, const std::vector<std::string>*> careers[] = {
      {"Army", true, &officers}, {"Army", false, &enlisted}, {"Marines", true, &officers}};
  for (const auto& [service, officer, titles] : careers) {
    // Each career restarts at 0 and climbs through its whole title list one raise at a time.
    Set(service, officer, 0);
    for (std::size_t rank = 1; rank <= titles->size(); ++rank) {
      IncRank(t.record);
      const bool forceCommander = std::string(service) == "Marines" && rank == 4;
      EXPECT_EQ(t.record.header.RankText, forceCommander ? "Force Commander" : (*titles)[rank - 1])
          << service << " rank " << rank;
    }
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(IncRankTest, AMajorInAnyLetterCaseIsAMarineForceCommander) {
  UseRanks("MAJOR");
  Set("Marines", true, 3);
  IncRank(t.record);
  EXPECT_EQ(t.record.header.RankText, "Force Commander");
  // An Army officer keeps the table's spelling, "MAJOR", unchanged.
  Set("Army", true, 3);
  IncRank(t.record);
  EXPECT_EQ(t.record.header.RankText, "MAJOR");
}

TEST_F(IncRankTest, ACommissionRestartsAtTheFirstOfficerRank) {
  UseRanks("Major");
  Set("Army", false, 4);
  IncRank(t.record);  // enlisted rank 5 has no row here: the old title stays
  EXPECT_EQ(Rank(), 5);
  EXPECT_EQ(t.record.header.RankText, "");
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  // A title set by hand shows that the commission's title replaces it.
  t.record.header.RankText = "Sergeant";
  // Officer candidate school: commissioned, the count restarts.
  Set("Army", true, 0);
  IncRank(t.record);
  EXPECT_EQ(Rank(), 1);
  EXPECT_EQ(t.record.header.RankText, "Ensign");
}

// The rank is still raised to 3 while the title and the log stay as they were, and the open
// failure is shown once.
TEST_F(IncRankTest, UnreadableRulesLeaveTheRankRaisedAndTheTitleAsItWas) {
  t.UseMissingRules();
  Set("Army", false, 2);
  t.record.header.RankText = "Lance Corporal";
  IncRank(t.record);
  EXPECT_EQ(Rank(), 3);
  EXPECT_EQ(t.record.header.RankText, "Lance Corporal");
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  EXPECT_THAT(t.messages.shown, ElementsAre("Database Error: 14\n\nunable to open database file"));
}

TEST_F(IncRankTest, AnUnreadableStoreChangesNothing) {
  UseRanks("Major");
  // With the store file removed, the title stays empty, nothing is logged and the same error text
  // is shown.
  std::filesystem::remove(t.chardb());
  IncRank(t.record);
  EXPECT_EQ(t.record.header.RankText, "");
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  EXPECT_THAT(t.messages.shown, ElementsAre("Database Error: 14\n\nunable to open database file"));
}

}  // namespace
}  // namespace halvard::career
