#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "rules/Characteristics.h"
#include "state/StoreValues.h"
#include "store/Resources.h"
#include "store/Text.h"

namespace halvard::rules {
namespace {

using namespace halvard::state;

using namespace halvard::store;

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

int Get(Record& r, const std::string& row) {
  return GetCharacteristic(r, row);
}
void Put(Record& r, const std::string& row, int value) {
  SetCharacteristic(r, row, value);
}

TEST(Characteristics, HxGivesOneDigitClampedToTheRange) {
  const std::pair<int, const char*> cases[] = {{-1, "0"}, {0, "0"},  {9, "9"},  {10, "A"},
                                               {12, "C"}, {15, "F"}, {16, "F"}, {99, "F"}};
  for (const auto& [value, digit] : cases) EXPECT_EQ(Hx(value), digit) << value;
}

TEST(Characteristics, RaiseTakesTheKeyFromCharactersFourToSixAndStopsAtFifteen) {
  TestRecord t;
  Record& r = t.record;
  Put(r, "Strength", 15);
  Put(r, "Social", 9);
  IncAttribute(r, "+1 Str");
  IncAttribute(r, "+2 Social");
  IncAttribute(r, "+1 edu");
  EXPECT_EQ(Get(r, "Strength"), 15);
  EXPECT_EQ(Get(r, "Social"), 10);
  EXPECT_EQ(Get(r, "Education"), 1);
  EXPECT_EQ(r.header.Upp[HeaderFields::Str], "F");
  EXPECT_EQ(r.header.Upp[HeaderFields::Soc], "A");
  EXPECT_THAT(LogLines(r), ElementsAre("Str +1", "Soc +1", "Edu +1"));
  // A raise never touches the noble title.
  EXPECT_EQ(r.header.NobilityText, "");
}

TEST(Characteristics, LossStopsAtZeroAndIsLoggedAllTheSame) {
  TestRecord t;
  Put(t.record, "Intelligence", 0);
  DecAttribute(t.record, "Int");
  EXPECT_EQ(Get(t.record, "Intelligence"), 0);
  EXPECT_EQ(t.record.header.Upp[HeaderFields::Int], "0");
  EXPECT_THAT(LogLines(t.record), ElementsAre("Aging: Int -1"));
}

// Reaching an age rolls two dice per characteristic of its band, in the order Str, Dex, End,
// Int; the scripted faces must be used up exactly (a die too many throws).
struct AgingCase {
  int newAge;
  std::vector<int> faces;
  std::vector<std::string> losses;
  int str, dex, end, intel;  // after, starting from 1, 7, 7, 7
};

class AgingTest : public ::testing::TestWithParam<AgingCase> {};

TEST_P(AgingTest, RollsTheBandOfTheNewAge) {
  const AgingCase& c = GetParam();
  TestRecord t;
  Record& r = t.record;
  Put(r, "Age", c.newAge - 1);
  Put(r, "Strength", 1);
  Put(r, "Dexterity", 7);
  Put(r, "Endurance", 7);
  Put(r, "Intelligence", 7);
  t.dice.Queue(c.faces);
  IncAge(r);
  EXPECT_EQ(t.dice.Queued(), 0u);
  std::vector<std::string> expected = {"Age=" + std::to_string(c.newAge)};
  expected.insert(expected.end(), c.losses.begin(), c.losses.end());
  EXPECT_EQ(LogLines(r), expected);
  EXPECT_EQ(r.header.AgeText, std::to_string(c.newAge));
  EXPECT_EQ(Get(r, "Age"), c.newAge);
  EXPECT_EQ(Get(r, "Strength"), c.str);
  EXPECT_EQ(Get(r, "Dexterity"), c.dex);
  EXPECT_EQ(Get(r, "Endurance"), c.end);
  EXPECT_EQ(Get(r, "Intelligence"), c.intel);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, AgingTest,
    ::testing::Values(
        // 34: Str on 8+, Dex on 7+, End on 8+; each target met exactly or missed by one.
        AgingCase{34, {4, 4, 3, 3, 3, 4}, {"Aging: Str -1"}, 0, 7, 7, 7},
        AgingCase{46, {3, 4, 3, 4, 4, 4}, {"Aging: Dex -1", "Aging: End -1"}, 1, 6, 6, 7},
        AgingCase{35, {}, {}, 1, 7, 7, 7},
        // 50: Str on 9+, Dex on 8+, End on 9+.
        AgingCase{50, {4, 4, 4, 4, 5, 4}, {"Aging: Dex -1", "Aging: End -1"}, 1, 6, 6, 7},
        // 66: two points each on 9+, Intelligence one point on 9+; Strength 1 stops at 0.
        AgingCase{
            66,
            {5, 4, 6, 6, 1, 1, 3, 6},
            {"Aging: Str -1", "Aging: Str -1", "Aging: Dex -1", "Aging: Dex -1", "Aging: Int -1"},
            0,
            5,
            7,
            6},
        AgingCase{74, {1, 1, 1, 1, 4, 4, 1, 1}, {}, 1, 7, 7, 7}, AgingCase{78, {}, {}, 1, 7, 7, 7},
        // An age of -1 from an opened file: 0 is no aging age.
        AgingCase{0, {}, {}, 1, 7, 7, 7}),
    [](const auto& c) { return "Age" + std::to_string(c.param.newAge); });

// Noble titles come from a small rules database whose rows are stored out of order, so the
// lookup must order by social standing.
class NobilityTest : public ::testing::Test {
 protected:
  NobilityTest() {
    t.UseRules(
        "CREATE TABLE Nobility (Social INTEGER, Male TEXT, Female TEXT);"
        "INSERT INTO Nobility VALUES (13, 'M13', 'F13'), (11, 'M11', 'F11'), (15, 'M15', 'F15'),"
        "(12, 'M12', 'F12'), (14, 'M14', 'F14');");
  }
  TestRecord t;
};

TEST_F(NobilityTest, TitleOfTheSocialStandingAndSex) {
  const std::tuple<int, const char*, const char*> cases[] = {{10, "Male", ""},
                                                             {11, "Male", "M11"},
                                                             {12, "Female", "F12"},
                                                             {15, "Male", "M15"},
                                                             {15, "Female", "F15"}};
  for (const auto& [social, sex, title] : cases) {
    t.record.log.Clear();
    t.record.header.NobilityText = "stale";
    Put(t.record, "Social", social);
    SetNobility(t.record, sex);
    EXPECT_EQ(t.record.header.NobilityText, title) << social << sex;
    if (*title == '\0') {
      EXPECT_THAT(LogLines(t.record), IsEmpty());
    } else {
      EXPECT_THAT(LogLines(t.record), ElementsAre(std::string("Noble Title=") + title));
    }
  }
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(NobilityTest, MissingRulesDatabaseShowsTheErrorAndLeavesNoTitle) {
  t.UseMissingRules();
  Put(t.record, "Social", 12);
  SetNobility(t.record, "Male");
  EXPECT_EQ(t.record.header.NobilityText, "");
  EXPECT_THAT(t.messages.shown, ElementsAre("Database Error: 14\n\nunable to open database file"));
  EXPECT_EQ(t.messages.beeps, 1);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

}  // namespace
}  // namespace halvard::rules
