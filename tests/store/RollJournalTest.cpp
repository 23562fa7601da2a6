/*
 * Tests that Roll asks a Dice for faces, adds the modifiers and records each throw in a
 * RollJournal. RollLine renders an entry as purpose, faces, modifiers with their reasons, total,
 * target and outcome. ScriptedDice feeds queued faces, and TypedDice stands in for faces typed by
 * a user. The last two tests check the journal kept in a Record by the characteristic and aging
 * rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "rules/Characteristics.h"
#include "store/Dice.h"
#include "store/RollJournal.h"

namespace halvard::store {
namespace {

using state::Record;
using test::TestRecord;
using ::testing::ElementsAre;

// Renders each kept entry, oldest first, so a test can compare the whole journal as text.
std::vector<std::string> Lines(const RollJournal& journal) {
  std::vector<std::string> lines;
  for (const RollEntry& entry : journal.Entries()) lines.push_back(RollLine(entry));
  return lines;
}

// Faces typed by a user: a fixed answer, and the request it was asked.
class TypedDice final : public Dice {
 public:
  int Face() override { return 6; }
  // Records purpose, dice count, modifier count and target (0 when none) for each request, then
  // sets every face to 2.
  bool Throw(const RollRequest& request, std::vector<int>& faces) override {
    asked.push_back(request.purpose + " " + std::to_string(request.dice) + " " +
                    std::to_string(request.modifiers.size()) + " " +
                    std::to_string(request.target.value_or(0)));
    faces.assign(static_cast<std::size_t>(request.dice), 2);
    return true;
  }
  std::vector<std::string> asked;
};

TEST(RollJournal, KeepsFacesModifiersTargetAndOutcomeInOrder) {
  ScriptedDice dice;
  // Five faces for three rolls: two for the enlistment, one for the skill table, two for survival.
  dice.Queue({4, 5, 3, 1, 1});
  RollJournal journal;
  // 4+5=9 plus the +1 gives 10, which meets the target 5, so success; the 0 modifier is dropped.
  EXPECT_EQ(
      Roll(dice, journal, {"Army enlistment", 2, {{1, "Dexterity 6+"}, {0, "Endurance 5+"}}, 5}),
      10);
  EXPECT_EQ(Roll(dice, journal, {"Skill table Army", 1, {{-2, "base"}}}), 1);
  // Outcome labels the latest entry, which had no target, so its line ends in this text instead of
  // success or failure.
  journal.Outcome("Brawling");
  EXPECT_EQ(Roll(dice, journal, {"Survival, Infantry, Raid", 2, {}, 5}), 2);
  EXPECT_THAT(Lines(journal),
              ElementsAre("Army enlistment: 4+5 +1 (Dexterity 6+) = 10 vs 5 -> success",
                          "Skill table Army: 3 -2 (base) = 1 -> Brawling",
                          "Survival, Infantry, Raid: 1+1 = 2 vs 5 -> failure"));
  // A modifier of 0 is neither kept nor shown.
  EXPECT_EQ(journal.Entries()[0].request.modifiers.size(), 1U);
}

TEST(RollJournal, OffKeepsNothingButTheDiceStillRoll) {
  ScriptedDice dice;
  dice.Queue({6, 6});
  RollJournal journal;
  journal.enabled = false;
  // With the journal off the throw still draws both queued sixes, as the empty queue afterwards
  // shows.
  EXPECT_EQ(Roll(dice, journal, {"Strength", 2}), 12);
  journal.Outcome("ignored");
  EXPECT_TRUE(journal.Empty());
  EXPECT_EQ(dice.Queued(), 0U);
}

TEST(RollJournal, TypedFacesAreAskedWithTheRequestAndMarkedAsTheUsers) {
  TypedDice dice;
  RollJournal journal;
  // Only the +2 modifier reaches the dice, as the asked text shows one modifier; the faces 2+2
  // plus 2 make 6, under the target 7.
  EXPECT_EQ(Roll(dice, journal, {"Reenlistment", 2, {{2, "Army enlisted"}, {0, "box"}}, 7}), 6);
  EXPECT_THAT(dice.asked, ElementsAre("Reenlistment 2 1 7"));
  EXPECT_THAT(Lines(journal),
              ElementsAre("Reenlistment: 2+2 +2 (Army enlisted) = 6 vs 7 -> failure (own dice)"));
}

TEST(RollJournal, StartsAtTheCharacteristicRollAndTheResetClearsIt) {
  TestRecord t;
  Record& r = t.record;
  // Twelve ones cover the six two-dice characteristic rolls.
  t.dice.Queue({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // This left-over entry proves that ResetRecord clears earlier rolls before the characteristics
  // are rolled.
  r.rolls.Add({RollRequest{"left over", 1}, {3}, {}, false});
  r.ResetRecord();
  rules::RollCharacteristics(r);
  EXPECT_THAT(Lines(r.rolls),
              ElementsAre("Strength: 1+1 = 2", "Dexterity: 1+1 = 2", "Endurance: 1+1 = 2",
                          "Intelligence: 1+1 = 2", "Education: 1+1 = 2", "Social: 1+1 = 2"));
  r.ResetRecord();
  EXPECT_TRUE(r.rolls.Empty());
}

TEST(RollJournal, AgingRollsSayWhatWasLost) {
  TestRecord t;
  Record& r = t.record;
  // At 65 the next IncAge makes the age 66, which the lines name.
  r.store.SaveInt("SELECT Value FROM Characteristics WHERE Attribute = 'Age'", 65);
  // Eight faces for four two-dice checks: the totals 9 and 12 lose two points, and the totals of 2
  // lose none.
  t.dice.Queue({5, 4, 1, 1, 6, 6, 1, 1});
  rules::IncAge(r);
  EXPECT_THAT(Lines(r.rolls), ElementsAre("Aging Str at 66: 5+4 = 9 vs 9 -> Str -2",
                                          "Aging Dex at 66: 1+1 = 2 vs 9 -> no loss",
                                          "Aging End at 66: 6+6 = 12 vs 9 -> End -2",
                                          "Aging Int at 66: 1+1 = 2 vs 9 -> no loss"));
}

}  // namespace
}  // namespace halvard::store
