#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/MusteringOut.h"

namespace halvard::career {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LogLines;
using testing::TestRecord;

// Army rows stored in falling roll order, so only a sort gives the ascending lists; Marines
// stored in small letters; a second Army row for roll 2 after the first.
constexpr const char* kFixture = R"(
CREATE TABLE Cash (Service TEXT, Roll INTEGER, Benefit INTEGER);
INSERT INTO Cash VALUES ('Army', 7, 7000), ('Army', 6, 6000), ('Army', 5, 5000),
  ('Army', 4, 4000), ('Army', 3, 3000), ('Army', 2, 2000), ('Army', 1, 1000),
  ('marines', 1, 100), ('marines', 2, 200), ('Army', 2, 99);
CREATE TABLE Material (Service TEXT, Roll INTEGER, Benefit TEXT);
INSERT INTO Material VALUES ('Army', 7, 'Army 7'), ('Army', 6, 'Army 6'), ('Army', 5, 'Army 5'),
  ('Army', 4, 'Army 4'), ('Army', 3, 'Army 3'), ('Army', 2, 'Army 2'), ('Army', 1, 'Army 1'),
  ('marines', 1, 'Marines 1'), ('marines', 2, 'Marines 2'), ('Army', 2, 'Second Army 2');
)";

class MusteringOut : public ::testing::Test {
 protected:
  MusteringOut() { t.UseRules(kFixture); }
  // Runs the lookup on one die and checks that exactly that die was rolled.
  template <class Lookup>
  auto Roll(int face, Lookup lookup) {
    t.dice.Queue({face});
    auto result = lookup();
    EXPECT_EQ(t.dice.Queued(), 0u) << "the die was not rolled";
    return result;
  }

  TestRecord t;
};

TEST_F(MusteringOut, CashRollAddsOneForGambling) {
  struct Case {
    bool gambling;
    int die;
    int credits;
  };
  // Skills are never taken away, so the cases without Gambling come first.
  const Case cases[] = {{false, 1, 1000}, {false, 6, 6000}, {true, 1, 2000}, {true, 6, 7000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gambling ? "Gambling" : "no Gambling") + ", die " +
                 std::to_string(c.die));
    if (c.gambling) t.record.store.AddToList(store::kSkillsList, "Gambling");
    EXPECT_EQ(Roll(c.die, [&] { return GetCashBenefit(t.record, "Army"); }), c.credits);
  }
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

TEST_F(MusteringOut, MaterialRollAddsOneForTheColonelBox) {
  struct Case {
    bool colonel;
    int die;
    const char* benefit;
  };
  const Case cases[] = {
      {false, 1, "Army 1"}, {false, 6, "Army 6"}, {true, 1, "Army 2"}, {true, 6, "Army 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colonel ? "box checked" : "box clear") + ", die " +
                 std::to_string(c.die));
    EXPECT_EQ(Roll(c.die, [&] { return GetMaterialBenefit(t.record, "Army", c.colonel); }),
              c.benefit);
  }
  // Gambling is no modifier here.
  t.record.store.AddToList(store::kSkillsList, "Gambling");
  EXPECT_EQ(Roll(3, [&] { return GetMaterialBenefit(t.record, "Army", false); }), "Army 3");
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

TEST_F(MusteringOut, ServiceIgnoresCaseFirstRowWinsAndNoRowGivesNothingSilently) {
  EXPECT_EQ(Roll(2, [&] { return GetCashBenefit(t.record, "Army"); }), 2000);
  EXPECT_EQ(Roll(2, [&] { return GetMaterialBenefit(t.record, "army", false); }), "Army 2");
  EXPECT_EQ(Roll(2, [&] { return GetCashBenefit(t.record, "Marines"); }), 200);
  EXPECT_EQ(Roll(1, [&] { return GetMaterialBenefit(t.record, "MARINES", false); }), "Marines 1");
  EXPECT_EQ(Roll(3, [&] { return GetCashBenefit(t.record, "Marines"); }), 0);
  EXPECT_EQ(Roll(6, [&] { return GetMaterialBenefit(t.record, "Marines", true); }), "");
  EXPECT_EQ(Roll(1, [&] { return GetCashBenefit(t.record, "Navy"); }), 0);
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_EQ(t.messages.beeps, 0);
}

TEST_F(MusteringOut, SetsListTheServicesRowsInAscendingRollOrder) {
  EXPECT_THAT(GetCashSet(t.record, "army"),
              ElementsAre(1000, 2000, 99, 3000, 4000, 5000, 6000, 7000));
  EXPECT_THAT(GetMaterialSet(t.record, "Army"),
              ElementsAre("Army 1", "Army 2", "Second Army 2", "Army 3", "Army 4", "Army 5",
                          "Army 6", "Army 7"));
  EXPECT_THAT(GetCashSet(t.record, "Marines"), ElementsAre(100, 200));
  EXPECT_THAT(GetMaterialSet(t.record, "Navy"), IsEmpty());
  EXPECT_THAT(t.messages.shown, IsEmpty());
}

TEST_F(MusteringOut, MissingRulesDatabaseShowsTheErrorOncePerCallAndGivesNothing) {
  t.UseMissingRules();
  const std::string error = "Database Error: 14\n\nunable to open database file";
  EXPECT_EQ(Roll(1, [&] { return GetCashBenefit(t.record, "Army"); }), 0);
  EXPECT_THAT(t.messages.shown, ElementsAre(error));
  EXPECT_EQ(Roll(1, [&] { return GetMaterialBenefit(t.record, "Army", true); }), "");
  EXPECT_THAT(t.messages.shown, ElementsAre(error, error));
  EXPECT_THAT(GetCashSet(t.record, "Army"), IsEmpty());
  EXPECT_THAT(GetMaterialSet(t.record, "Army"), IsEmpty());
  EXPECT_THAT(t.messages.shown, ElementsAre(error, error, error, error));
  EXPECT_EQ(t.messages.beeps, 4);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

}  // namespace
}  // namespace halvard::career
