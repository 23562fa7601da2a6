/*
 * Tests for the career lists kept in the record's store: decorations, special assignments,
 * benefits, cross training and skills. Adding a name already listed raises its count instead of
 * adding a row. The match ignores case, also beyond ASCII. A read gives "name-count" strings in
 * first-added order, keeping the first spelling. Cross training and the aid society benefit hold a
 * name once. A read can cut names to a character limit without splitting a multibyte character,
 * and a write through a custom selection goes to the row it selects or fails as a database error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRecord.h"
#include "state/CareerLists.h"

namespace halvard::state {
namespace {

using namespace halvard::store;

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;

TEST(CareerLists, CountsMatchIgnoringCaseAndKeepTheFirstSpellingInInsertionOrder) {
  TestRecord t;
  Record& r = t.record;
  AddDecoration(r, "MCUF");
  AddDecoration(r, "Purple Heart");
  AddDecoration(r, "mcuf");
  // MCUF is added twice in two spellings. It gives MCUF-2 with the upper-case spelling and stays
  // ahead of Purple Heart, which was added between the two.
  EXPECT_THAT(GetDecorations(r), ElementsAre("MCUF-2", "Purple Heart-1"));

  AddSA(r, "Cross Training-Cavalry");
  AddSA(r, "OCS");
  AddSA(r, "CROSS TRAINING-CAVALRY");
  EXPECT_THAT(GetSAs(r), ElementsAre("Cross Training-Cavalry-2", "OCS-1"));

  AddBenefit(r, "Low Passage");
  AddBenefit(r, "Low Passage");
  AddBenefit(r, "Rifle");
  EXPECT_THAT(GetBenefits(r), ElementsAre("Low Passage-2", "Rifle-1"));
  // HasBenefit matches whole names ignoring case, so RIFLE is found and the prefix Rifl is not.
  // None of the adds above writes a log line.
  EXPECT_TRUE(HasBenefit(r, "RIFLE"));
  EXPECT_FALSE(HasBenefit(r, "Rifl"));
  EXPECT_TRUE(LogLines(r).empty());
}

// Unlike the counted lists, cross training keeps each arm once with no count suffix, in
// first-added order and spelling.
TEST(CareerLists, CrossTrainingHoldsEachArmOnce) {
  TestRecord t;
  AddXT(t.record, "Infantry");
  AddXT(t.record, "Cavalry");
  AddXT(t.record, "cavalry");
  AddXT(t.record, "INFANTRY");
  EXPECT_THAT(GetXTSet(t.record), ElementsAre("Infantry", "Cavalry"));
}

// Unlike Low Passage in the first test, a second add of this benefit is refused: the count stays 1
// and the refusal is logged.
TEST(CareerLists, TheAidSocietyMembershipIsHeldOnce) {
  TestRecord t;
  AddBenefit(t.record, "Vorlans' Aid");
  AddBenefit(t.record, "vorlans' aid");
  EXPECT_THAT(GetBenefits(t.record), ElementsAre("Vorlans' Aid-1"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Vorlans' Aid already earned"));
}

// After one add and one Delete per list, every Get is empty and HasBenefit no longer finds the
// removed benefit.
TEST(CareerLists, DeleteEmptiesEachList) {
  TestRecord t;
  Record& r = t.record;
  AddDecoration(r, "MCG");
  AddSA(r, "OCS");
  AddXT(r, "Marine");
  AddBenefit(r, "Gun");
  DeleteDecorations(r);
  DeleteSAs(r);
  DeleteXT(r);
  DeleteBenefits(r);
  EXPECT_TRUE(GetDecorations(r).empty());
  EXPECT_TRUE(GetSAs(r).empty());
  EXPECT_TRUE(GetXTSet(r).empty());
  EXPECT_TRUE(GetBenefits(r).empty());
  EXPECT_FALSE(HasBenefit(r, "Gun"));
}

// ReadAll's second argument cuts each name to 24 characters before the count is appended. The
// 29-character name reads "Thirty Characters Long S"; the 21-character "Advanced Combat Rifle" is
// kept whole. Rifle and rifle fold into Rifle-2.
TEST(CareerLists, SkillNamesAreCutToTwentyFourCharactersWhenListed) {
  TestRecord t;
  CharacterStore& store = t.record.store;
  store.AddToList(kSkillsList, "Rifle");
  store.AddToList(kSkillsList, "rifle");
  store.AddToList(kSkillsList, "Thirty Characters Long Skill!");  // 29 characters
  store.AddToList(kSkillsList, "Advanced Combat Rifle");
  EXPECT_THAT(store.ReadAll(kSkillsList, 24),
              ElementsAre("Rifle-2", "Thirty Characters Long S-1", "Advanced Combat Rifle-1"));
}

TEST(CareerLists, NamesBeyondAsciiMatchIgnoringCaseAndAreCutBetweenCharacters) {
  TestRecord t;
  CharacterStore& store = t.record.store;
  store.AddToList(kSkillsList, "École de Guerre");
  store.AddToList(kSkillsList, "école de guerre");
  store.AddToList(kSkillsList, "ÉCOLE DE GUERRE");
  // 26 characters in 32 bytes; its first 24 bytes end inside the first "ö".
  store.AddToList(kSkillsList, "Überlebenstraining Ödönöäü");
  // The three spellings fold to one row counted 3. The cut counts characters: Ü takes 2 bytes, so
  // 24 characters end after the second ö of "Ödönö", in byte 26.
  EXPECT_THAT(store.ReadAll(kSkillsList, 24),
              ElementsAre("École de Guerre-3", "Überlebenstraining Ödönö-1"));
  // Has folds case the same way, so it finds the row from an all-capitals spelling.
  EXPECT_TRUE(store.Has(kSkillsList, "ÜBERLEBENSTRAINING ÖDÖNÖÄÜ"));
}

// A list write through a selection of another form raises the row it selects; a selection of
// another table is a database error that adds nothing.
TEST(CareerLists, AListWriteRaisesTheRowItsSelectionSelects) {
  // These are three other forms of a Skills selection: a comment with a quoted table name, no
  // spaces around *, and an explicit column list. Each still selects the Skills rows, so adding
  // "rifle" raises Rifle to 2 and shows no message.
  const char* selections[] = {"/* all */ select * from 'Skills'", "SELECT*FROM Skills",
                              "select Level, Skill from Skills"};
  for (const char* selection : selections) {
    TestRecord t;
    CharacterStore& store = t.record.store;
    store.AddToList(kSkillsList, "Tactics");
    store.AddToList(kSkillsList, "Rifle");
    // A copy of the list descriptor with only its query replaced, so the write goes through the
    // custom selection.
    ListTable skills = kSkillsList;
    skills.query = selection;
    EXPECT_EQ(store.AddToList(skills, "rifle"), ListAdd::Raised) << selection;
    EXPECT_THAT(store.ReadAll(kSkillsList), ElementsAre("Tactics-1", "Rifle-2")) << selection;
    EXPECT_TRUE(t.messages.shown.empty()) << selection;
  }
  TestRecord t;
  CharacterStore& store = t.record.store;
  store.AddToList(kSkillsList, "Rifle");
  store.AddToList(kDecorationsList, "MCUF");
  ListTable skills = kSkillsList;
  // These selections name Decorations alone, rename its columns to Skills' names, or join it with
  // Skills. Each add fails, and neither list changes.
  for (const char* selection : {"select * from 'Decorations'",
                                "select Decoration AS Skill, Number AS Level from Decorations",
                                "select * from Skills, Decorations"}) {
    skills.query = selection;
    EXPECT_EQ(store.AddToList(skills, "Rifle"), ListAdd::Failed) << selection;
  }
  // Three failed writes give exactly three messages, one each.
  EXPECT_EQ(t.messages.shown.size(), 3u);
  EXPECT_THAT(store.ReadAll(kSkillsList), ElementsAre("Rifle-1"));
  EXPECT_THAT(store.ReadAll(kDecorationsList), ElementsAre("MCUF-1"));
}

}  // namespace
}  // namespace halvard::state
