/*
 * Tests mustering-out benefits at two levels: the cash and material lookups on the small kFixture
 * tables, and the Muster page driven by PrepareMusterPage and MusterButton_Action on the shipped
 * rules data. Dice are queued ahead on a TestRecord, so each roll is fixed and any face left
 * unused fails the checks. Results are read from return values, panel controls, log lines, stored
 * characteristics, shown messages and beeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/MusteringOut.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
    // Exactly one face is queued, so the check fails if the lookup never rolled; the lookup's
    // value is returned either way for the caller's own expectation.
    t.dice.Queue({face});
    auto result = lookup();
    EXPECT_EQ(t.dice.Queued(), 0u) << "the die was not rolled";
    return result;
  }

  TestRecord t;
};

// Gambling moves the cash roll up one row: die 1 reads roll 2, whose first stored row gives 2000
// rather than 99, and die 6 reads roll 7, giving 7000.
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

// With the box checked, die 1 reads "Army 2" and die 6 reads "Army 7", one row higher than without
// it.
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
  // Die 3 still reads "Army 3", so only the box moves the material row.
  EXPECT_EQ(Roll(3, [&] { return GetMaterialBenefit(t.record, "Army", false); }), "Army 3");
  EXPECT_THAT(t.messages.shown, IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

// Service names match in any letter case, and roll 2 for Army gives the first stored row: 2000 and
// "Army 2". A roll with no row gives 0 or an empty string, with no message or beep; examples are
// Marines 3, Marines 6 raised to 7 by the box, and a service with no rows at all.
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

// The sets ignore the dice and list the service's rows by rising roll, though the Army rows are
// stored from 7 down; the two roll-2 rows keep their stored order, 2000 before 99.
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

// Each of the four calls shows the same error once and beeps once. Each returns 0, an empty string
// or an empty list, and Roll's check shows the die is consumed anyway.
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

// The Muster page and its rolls, on the built rules data. Army material: 1 Low Passage,
// 2 +1 Int, 3 +2 Edu, 4 Gun, 5 Vorlans' Aid, 6 High Passage, 7 +1 Soc; Marines 7 +2 Social.
// Army cash: 1000, 5000, 5000, 10000, 10000, 20000, 30000.
class MusterPage : public ::testing::Test {
 protected:
  // Writes the service to both the header and the store, then term, rank and both flags, before
  // preparing the page that reads them; retired defaults to false.
  void Leaving(const char* service, int term, bool officer, int rank, bool retired = false) {
    state::Record& r = t.record;
    r.header.ServiceText = service;
    SetText(r, "Service", service);
    SetCharacteristic(r, "Term", term);
    SetCharacteristic(r, "Rank", rank);
    SetFlag(r, "Officer", officer);
    SetFlag(r, "Retired", retired);
    PrepareMusterPage(r);
  }
  // One press of Continue on the table (0 material, 1 cash).
  void Press(int table, std::vector<int> dice) {
    t.record.panel.Select("MusterRadioButton", table);
    t.dice.Queue(dice);
    MusterButton_Action(t.record);
    // A press that takes the last rolls at once uses one queued face per roll.
    EXPECT_EQ(t.dice.Queued(), 0u);
  }
  int Stored(const char* attribute) { return GetCharacteristic(t.record, attribute); }
  TestRecord t;
};

// Enlisted leavers get one roll per term in these cases, whatever their rank; officers at term 2
// get 3 or 4 rolls by rank. Cash rolls stop at 3, and both counts also appear in the panel texts.
TEST_F(MusterPage, CountsRollsByTermAndRank) {
  struct Case {
    int term;
    bool officer;
    int rank;
    int total;
    int cash;
  };
  for (const Case& c : {Case{1, false, 3, 1, 1}, Case{3, false, 6, 3, 3}, Case{5, false, 9, 5, 3},
                        Case{2, true, 3, 3, 3}, Case{2, true, 4, 4, 3}, Case{8, true, 10, 10, 3}}) {
    SCOPED_TRACE(std::to_string(c.term) + (c.officer ? " officer " : " enlisted ") +
                 std::to_string(c.rank));
    Leaving("Army", c.term, c.officer, c.rank);
    EXPECT_EQ(t.record.panel.TotalRolls, c.total);
    EXPECT_EQ(t.record.panel.CashRolls, c.cash);
    EXPECT_EQ(t.record.panel.Item("MusterTotalStaticText").text, std::to_string(c.total));
    EXPECT_EQ(t.record.panel.Item("MusterCashStaticText").text, std::to_string(c.cash));
  }
  EXPECT_EQ(t.record.panel.Item("MusterMStaticText").text,
            "\nLow Passage\n+1 Int\n+2 Edu\nGun\nVorlans' Aid\nHigh Passage\n+1 Soc");
  EXPECT_EQ(t.record.panel.Item("MusterCStaticText").text,
            "\n1000\n5000\n5000\n10000\n10000\n20000\n30000");
}

TEST_F(MusterPage, GrantsRetirementPayByTerm) {
  Leaving("Army", 6, false, 5, true);
  EXPECT_EQ(Stored("Pension"), 6000);
  EXPECT_THAT(LogLines(t.record), ElementsAre("Annual retirement pay is CR6000"));
  t.record.log.Clear();
  Leaving("Army", 4, false, 5, false);
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

// Five rolls: three cash rolls spend the cash table, and the last two rolls are taken as
// material benefits at once; then the Final page.
TEST_F(MusterPage, TakesTheRollsLeftAfterTheLastCashRollAtOnce) {
  Leaving("Army", 5, false, 5);
  // Die 6 reads 20000 and die 1 reads 1000, leaving 3 rolls with 1 cash roll. The third press
  // spends that roll on die 4 for 10000, then takes the last two as material on dice 1 and 6, so
  // Cash ends at 31000.
  Press(1, {6});
  Press(1, {1});
  EXPECT_EQ(t.record.panel.TotalRolls, 3);
  EXPECT_EQ(t.record.panel.CashRolls, 1);
  EXPECT_FALSE(t.record.panel.requestedPage);
  Press(1, {4, 1, 6});
  EXPECT_THAT(LogLines(t.record),
              ElementsAre("Cash benefit: CR20000", "Cash benefit: CR1000", "Cash benefit: CR10000",
                          "Benefit: Low Passage", "Benefit: High Passage"));
  EXPECT_EQ(Stored("Cash"), 31000);
  EXPECT_EQ(t.record.panel.TotalRolls, 0);
  EXPECT_FALSE(t.record.panel.Option("MusterRadioButton", 1).enabled);
  EXPECT_EQ(t.record.panel.Item("MusterTotalStaticText").text, "0");
  EXPECT_EQ(t.record.panel.requestedPage, state::kFinalPage);
}

TEST_F(MusterPage, MaterialRollsLowerTheCashRollsWithTheRolls) {
  Leaving("Army", 3, false, 3);
  // After one material roll 2 rolls remain, and the cash rolls fall to 2 to match, so cash is
  // still offered.
  Press(0, {1});
  EXPECT_EQ(t.record.panel.TotalRolls, 2);
  EXPECT_EQ(t.record.panel.CashRolls, 2);
  EXPECT_TRUE(t.record.panel.Option("MusterRadioButton", 1).enabled);
}

TEST_F(MusterPage, ASecondAidSocietyBenefitIsHeldOnce) {
  Leaving("Army", 3, false, 3);
  // The second die 5 logs the notice before its benefit line, yet the benefit list holds a single
  // "Vorlans' Aid-1".
  Press(0, {5});
  Press(0, {5});
  EXPECT_THAT(
      LogLines(t.record),
      ElementsAre("Benefit: Vorlans' Aid", "Vorlans' Aid already earned", "Benefit: Vorlans' Aid"));
  EXPECT_THAT(state::GetBenefits(t.record), ElementsAre("Vorlans' Aid-1"));
}

TEST_F(MusterPage, AGunNeedsAGunSkill) {
  Leaving("Army", 2, false, 3);
  // Die 4 reads Gun, but this record holds no skills, so only the refusal is logged.
  Press(0, {4});
  EXPECT_THAT(LogLines(t.record), ElementsAre("No gun benefit without a gun skill"));
  EXPECT_EQ(t.record.panel.TotalRolls, 1);
}

TEST_F(MusterPage, CharacteristicGainsRaiseByTheirPoints) {
  Leaving("Army", 3, false, 3);
  // Die 3, "+2 Edu", is applied as two logged single-point raises; Education, never set here, ends
  // at 2.
  Press(0, {3});
  EXPECT_THAT(LogLines(t.record), ElementsAre("Edu +1", "Edu +1"));
  EXPECT_EQ(Stored("Education"), 2);
}

// Only an officer of colonel's rank may use the box; he rolls 2 to 7, and the Marines' 7,
// "+2 Social", raises Social Standing twice and gives the noble title of the new standing.
TEST_F(MusterPage, TheColonelBoxServesColonelsOnly) {
  // Leaving does not touch Social. With the box ticked, die 6 reads Marines row 7, "+2 Social",
  // which takes Social from 10 to 12 and gives Baronet in both the log and the header.
  SetCharacteristic(t.record, "Social", 10);
  Leaving("Marines", 3, true, 6);
  ASSERT_TRUE(t.record.panel.Item("MusterCheckbox").enabled);
  t.record.panel.Item("MusterCheckbox").selected = true;
  Press(0, {6});
  EXPECT_THAT(LogLines(t.record), ElementsAre("Soc +1", "Soc +1", "Noble Title=Baronet"));
  EXPECT_EQ(t.record.header.NobilityText, "Baronet");

  // The next character, a captain: the box is withdrawn and its tick gone.
  t.record.log.Clear();
  // A rank 3 officer finds the box disabled and cleared, so die 6 reads row 6.
  Leaving("Marines", 3, true, 3);
  EXPECT_FALSE(t.record.panel.Item("MusterCheckbox").enabled);
  EXPECT_FALSE(t.record.panel.Item("MusterCheckbox").selected);
  Press(0, {6});
  EXPECT_THAT(LogLines(t.record), ElementsAre("Benefit: High Passage"));
}

}  // namespace
}  // namespace halvard::career
