/*
 * Exercises the personnel form end to end: ReadFormValues turns a record into form values,
 * LayOutForm places them, and DrawForm replays the layout onto a RecordingSurface whose call list
 * the tests read back. Assertions compare drawn boxes with their pens, texts with their baseline
 * points and fonts, and the sequence of font switches against fixed coordinates on a 612 by 792
 * point page. Other cases vary the record (amounts, a reset, unordered and long lists, the file
 * date) or the page size to pin down how values are blanked, sorted, spread over columns, shrunk,
 * cut and scaled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FinishedCharacter.h"
#include "RecordingSurface.h"
#include "TestRecord.h"
#include "print/PersonnelForm.h"
#include "rules/Characteristics.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::print {
namespace {

using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Call = RecordingSurface::Call;
using DrawnBox = RecordingSurface::DrawnBox;
using DrawnText = RecordingSurface::DrawnText;

// 12-point bold; in the expected texts it marks the section headers and the title line.
const Font kH{"Helvetica", 12, true, false};
// 7-point plain, used for the numbered labels and the two notice lines.
const Font kL{"Helvetica", 7, false, false};
// 11-point italic, the style of every filled-in value except skills.
const Font kV{"Helvetica", 11, false, true};
// 9-point italic and used for skills alone, which is why several tests pick the skill entries out
// of the texts by comparing their font with this one.
const Font kS{"Helvetica", 9, false, true};

// Handed to ReadFormValues as the current date, so an expected text can name it exactly.
const std::string kToday = "3/14/25";

// Builds a fresh surface on each call, so a test reads only the calls of one drawing; the defaults
// are US letter in points.
RecordingSurface Drawn(state::Record& record, double width = 612, double height = 792) {
  RecordingSurface surface(width, height);
  DrawForm(LayOutForm(ReadFormValues(record, kToday)), surface);
  return surface;
}

TEST(PersonnelForm, PageIsWhitenedThenTheFrameAndBoxesAreDrawnInOrderWithTheirPens) {
  TestRecord t;
  const RecordingSurface surface = Drawn(t.record);

  // Ends the test before the first three calls are indexed if fewer were recorded.
  ASSERT_GE(surface.calls.size(), 3u);
  // The page is filled white over its full size before anything else, then the colour goes back to
  // black for the lines.
  EXPECT_EQ(surface.calls[0].op, Call::Op::Color);
  EXPECT_EQ(surface.calls[0].color, kWhite);
  EXPECT_EQ(surface.calls[1].op, Call::Op::Fill);
  EXPECT_EQ(surface.calls[1].box, (Box{0, 0, 612, 792}));
  EXPECT_EQ(surface.calls[2].op, Call::Op::Color);
  EXPECT_EQ(surface.calls[2].color, kBlack);

  // Compared in drawing order: the 4-point outer frame first, then the 1-point cells. The rows
  // stack without gaps: 60+23=83, 83+23=106, and so on to 152+23=175, then 175+69=244, 244+69=313,
  // 313+115=428, 428+23=451 and 451+69=520, which is the frame's bottom at 60+460. Across the top,
  // 60+277=337 and 337+76=413 is the frame's right edge at 60+353.
  EXPECT_THAT(surface.Boxes(),
              ElementsAreArray(std::vector<DrawnBox>{
                  {{60, 60, 353, 460}, 4},  {{60, 60, 277, 23}, 1},  {{337, 60, 76, 23}, 1},
                  {{60, 83, 137, 23}, 1},   {{197, 83, 82, 23}, 1},  {{279, 83, 58, 23}, 1},
                  {{337, 83, 38, 23}, 1},   {{375, 83, 38, 23}, 1},  {{60, 106, 353, 23}, 1},
                  {{60, 129, 137, 23}, 1},  {{197, 129, 65, 23}, 1}, {{262, 129, 65, 23}, 1},
                  {{327, 129, 43, 23}, 1},  {{370, 129, 43, 23}, 1}, {{60, 152, 65, 23}, 1},
                  {{125, 152, 72, 23}, 1},  {{197, 152, 65, 23}, 1}, {{262, 152, 65, 23}, 1},
                  {{327, 152, 86, 23}, 1},  {{60, 175, 353, 69}, 1}, {{60, 244, 353, 69}, 1},
                  {{60, 313, 353, 115}, 1}, {{60, 428, 267, 23}, 1}, {{326, 428, 86, 23}, 1},
                  {{60, 451, 353, 69}, 1},
              }));
}

TEST(PersonnelForm, LabelsTitleAndNoticeStandInTheirStyles) {
  TestRecord t;
  const std::vector<DrawnText> texts = Drawn(t.record).Texts();
  const std::vector<DrawnText> expected = {
      {"PERSONAL DATA AND HISTORY", {68, 77}, kH},
      {"1. Date of Preparation", {339, 70}, kL},
      {"2. Name", {65, 90}, kL},
      {"3. Noble Title", {199, 90}, kL},
      {"4. UPP", {281, 90}, kL},
      {"5. Age", {339, 90}, kL},
      {"6. TL", {377, 90}, kL},
      {"SERVICE HISTORY", {68, 122}, kH},
      {"7. Final Rank", {65, 136}, kL},
      {"8. Academy Grad?", {199, 136}, kL},
      {"9. College Grad?", {264, 136}, kL},
      {"10. Honors?", {329, 136}, kL},
      {"11. ROTC?", {372, 136}, kL},
      {"12. Service", {65, 159}, kL},
      {"13. Branch", {127, 159}, kL},
      {"14. Terms Served", {199, 159}, kL},
      {"15. Retired?", {264, 159}, kL},
      {"16. Retirement Pay", {329, 159}, kL},
      {"17. Special Assignments", {65, 182}, kL},
      {"18. Awards and Decorations", {65, 251}, kL},
      {"19. Skills", {65, 320}, kL},
      {"INVENTORY", {68, 444}, kH},
      {"20. Cash", {328, 435}, kL},
      {"21. Material Benefits", {65, 458}, kL},
      {"VAS Form 2-Halvard", {60, 532}, kH},
      {"Personal Data and History", {264, 532}, kH},
  };
  // Twenty-six fixed texts plus two notice lines; asserting the size first keeps the prefix slice
  // and the two indexed reads inside the list.
  ASSERT_GE(texts.size(), expected.size() + 2);
  // Only the fixed texts are compared whole; the notice lines are checked by position, font and a
  // substring, so their wording can change without breaking this test.
  EXPECT_THAT(std::vector<DrawnText>(texts.begin(), texts.begin() + expected.size()),
              ElementsAreArray(expected));

  // The two lines of the notice: ours, below the title line, in the label style.
  const DrawnText& first = texts[expected.size()];
  const DrawnText& second = texts[expected.size() + 1];
  // The notice lines sit 20 and 28 points below the title line's baseline at 532, which puts them
  // 8 points apart.
  EXPECT_EQ(first.at, (Point{60, 552}));
  EXPECT_EQ(second.at, (Point{60, 560}));
  EXPECT_EQ(first.font, kL);
  EXPECT_EQ(second.font, kL);
  EXPECT_THAT(first.text, ::testing::HasSubstr("Halvard"));
  EXPECT_THAT(second.text, ::testing::HasSubstr("rights holders"));
}

TEST(PersonnelForm, ValuesOfAFinishedCharacterStandInTheirBoxes) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  const std::vector<DrawnText> texts = Drawn(t.record).Texts();
  // Everything after the frame's texts, in drawing order.
  const std::vector<DrawnText> values(texts.begin() + 28, texts.end());
  // The special assignment, award and benefit lists step down 13 points per entry (193, 206, 219).
  // Skill entries step 11 points (331, 342, 353) in the smaller skill font. Value x positions sit
  // a few points inside their cells, e.g. 346 in the cell that starts at 337.
  EXPECT_THAT(values, ElementsAreArray(std::vector<DrawnText>{
                          {kToday, {346, 80}, kV},
                          {"Test Character", {72, 101}, kV},
                          {"Baron", {206, 101}, kV},
                          {"789ABC", {288, 101}, kV},
                          {"34", {346, 101}, kV},
                          {"12", {384, 101}, kV},
                          {"Captain", {72, 147}, kV},
                          {"Yes", {205, 147}, kV},
                          {"No", {271, 147}, kV},
                          {"Yes", {339, 147}, kV},
                          {"No", {382, 147}, kV},
                          {"Army", {75, 170}, kV},
                          {"Infantry", {137, 170}, kV},
                          {"4", {210, 170}, kV},
                          {"Yes", {274, 170}, kV},
                          {"Cr4000", {339, 170}, kV},
                          {"Commando School-1", {75, 193}, kV},
                          {"Cross Training-Cavalry-2", {75, 206}, kV},
                          {"OCS-1", {75, 219}, kV},
                          {"Combat Service Ribbon-2", {75, 262}, kV},
                          {"MCUF-1", {75, 275}, kV},
                          {"Purple Heart-1", {75, 288}, kV},
                          {"Brawling-1", {75, 331}, kS},
                          {"Leader-1", {75, 342}, kS},
                          {"Rifle-2", {75, 353}, kS},
                          {"Tactics-1", {75, 364}, kS},
                          {"Cr25000", {339, 446}, kV},
                          {"High Passage-1", {75, 469}, kV},
                          {"Low Passage-2", {75, 482}, kV},
                          {"Rifle-1", {75, 495}, kV},
                      }));
}

TEST(PersonnelForm, FontsSwitchInTheOrderOfDrawing) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  std::vector<Font> fonts;
  for (const Call& c : Drawn(t.record).calls) {
    // Only the font calls are kept. The eleven expected entries mean each run of texts in one
    // style is preceded by a single switch, so setting the font again before every text would fail
    // here.
    if (c.op == Call::Op::Font) fonts.push_back(c.font);
  }
  // Headers among the labels, the title line, the notice, the values, the skills, then the
  // cash and the benefits.
  EXPECT_THAT(fonts, ElementsAre(kH, kL, kH, kL, kH, kL, kH, kL, kV, kS, kV));
}

TEST(PersonnelForm, AmountsAreBlankUnlessAboveZeroAndFlagsReadNoAfterAReset) {
  // Each case pairs a Pension and a Cash value with what the retirement pay and cash boxes should
  // show; an empty vector means nothing is drawn there.
  const struct {
    int pension;
    int cash;
    std::vector<std::string> pay;
    std::vector<std::string> cashText;
  } cases[] = {
      {0, 0, {}, {}},
      {0, -500, {}, {}},
      {1, 1, {"Cr1"}, {"Cr1"}},
      {12000, 40000, {"Cr12000"}, {"Cr40000"}},
  };
  for (const auto& c : cases) {
    // Labels any failure with the case's cash so the four cases can be told apart.
    SCOPED_TRACE(c.cash);
    TestRecord t;
    SetCharacteristic(t.record, "Pension", c.pension);
    SetCharacteristic(t.record, "Cash", c.cash);
    const RecordingSurface surface = Drawn(t.record);
    // Zero and a negative amount both leave the box empty, while 1 already prints "Cr1". An amount
    // is drawn only when above zero, prefixed with "Cr" and without separators (12000 gives
    // "Cr12000").
    EXPECT_EQ(surface.TextsAt({339, 170}), c.pay);
    EXPECT_EQ(surface.TextsAt({339, 446}), c.cashText);
  }

  TestRecord t;
  // After ResetRecord the UPP box is blank and each yes/no box reads "No".
  t.record.ResetRecord();
  const RecordingSurface surface = Drawn(t.record);
  EXPECT_THAT(surface.TextsAt({288, 101}), IsEmpty());
  // These points are the value positions under the Academy Grad, College Grad, Honors, ROTC and
  // Retired labels.
  for (Point flag :
       {Point{205, 147}, Point{271, 147}, Point{339, 147}, Point{382, 147}, Point{274, 170}}) {
    EXPECT_THAT(surface.TextsAt(flag), ElementsAre("No")) << flag;
  }
  // The TL box is not blank after a reset; it reads 15.
  EXPECT_THAT(surface.TextsAt({384, 101}), ElementsAre("15"));
}

TEST(PersonnelForm, SkillsAreSortedIgnoringCaseAndFillThreeColumnsTheLastWithoutLimit) {
  TestRecord t;
  // 22 skills, added in no particular order; "ATV" sorts after "Admin" as a person reads it.
  const std::vector<std::string> names = {
      "Tactics", "Rifle",    "Brawling",      "Zero-G Combat", "ATV",       "Admin",
      "Leader",  "Medical",  "Gunnery",       "Computer",      "Recon",     "Survival",
      "Pistol",  "Mechanic", "Jack",          "Steward",       "Vacc Suit", "Electronic",
      "Forgery", "Gambling", "Interrogation", "Demolition"};
  // Each AddToList call adds one level of that skill.
  for (const std::string& name : names) t.record.store.AddToList(store::kSkillsList, name);
  // A second Rifle raises it to level 2 rather than adding an entry, so 23 additions yield 22
  // drawn skills.
  t.record.store.AddToList(store::kSkillsList, "Rifle");

  std::vector<DrawnText> skills;
  for (const DrawnText& text : Drawn(t.record).Texts()) {
    if (text.font == kS) skills.push_back(text);
  }
  // Asserted so the indexed reads below stay within the list.
  ASSERT_EQ(skills.size(), names.size());
  // The sorted skills run down each column 11 points apart from 331. The first two columns take
  // nine entries each: index 8 lands at 331+8*11=419, and index 17 likewise. The third column
  // starts with index 18 and has no row limit; index 21 lands at 331+3*11=364. Columns are 110
  // points apart (75, 185, 295).
  const struct {
    std::size_t index;
    std::string text;
    Point at;
  } expected[] = {
      {0, "Admin-1", {75, 331}},      {1, "ATV-1", {75, 342}},
      {8, "Gunnery-1", {75, 419}},    {9, "Interrogation-1", {185, 331}},
      {16, "Rifle-2", {185, 408}},    {17, "Steward-1", {185, 419}},
      {18, "Survival-1", {295, 331}}, {21, "Zero-G Combat-1", {295, 364}},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(skills[e.index].text, e.text) << e.index;
    EXPECT_EQ(skills[e.index].at, e.at) << e.index;
  }

  // The three of the rules' own example, in text order.
  TestRecord small;
  // The same duplicate rule on a small list: Rifle twice becomes Rifle-2, and the drawn order is
  // alphabetical, not insertion order.
  for (const char* name : {"Rifle", "Tactics", "Brawling", "Rifle"}) {
    small.record.store.AddToList(store::kSkillsList, name);
  }
  std::vector<std::string> order;
  for (const DrawnText& text : Drawn(small.record).Texts()) {
    if (text.font == kS) order.push_back(text.text);
  }
  EXPECT_THAT(order, ElementsAre("Brawling-1", "Rifle-2", "Tactics-1"));
}

TEST(PersonnelForm, ListsMoveToTheSecondColumnAndKeepGoingDownThePage) {
  TestRecord t;
  state::Record& r = t.record;
  // Ten special assignments, enough to overflow the first column.
  for (const char* sa : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B1"}) {
    state::AddSA(r, sa);
  }
  for (const char* award : {"MCG", "MCUF", "Purple Heart", "SEH"}) state::AddDecoration(r, award);
  for (const char* benefit : {"Blade", "Gun", "High Passage", "Low Passage", "Rifle"}) {
    state::AddBenefit(r, benefit);
  }
  const RecordingSurface surface = Drawn(r);
  // The first column takes four special assignments, A1 at 193 down to A4 at 193+3*13=232; A5
  // opens the second column at x 225, back at 193.
  EXPECT_THAT(surface.TextsAt({75, 232}), ElementsAre("A4-1"));
  EXPECT_THAT(surface.TextsAt({225, 193}), ElementsAre("A5-1"));
  // The ninth special assignment stands below its box, the tenth below that.
  EXPECT_THAT(surface.TextsAt({225, 245}), ElementsAre("A9-1"));
  EXPECT_THAT(surface.TextsAt({225, 258}), ElementsAre("B1-1"));
  // Awards start at 262. MCG, MCUF and Purple Heart fill down to 288, and the fourth award, SEH,
  // opens the second column at 262.
  EXPECT_THAT(surface.TextsAt({75, 288}), ElementsAre("Purple Heart-1"));
  EXPECT_THAT(surface.TextsAt({225, 262}), ElementsAre("SEH-1"));
  // Benefits start at 469 with four to the first column (Low Passage at 469+3*13=508), so Rifle,
  // the fifth, opens the second column.
  EXPECT_THAT(surface.TextsAt({75, 508}), ElementsAre("Low Passage-1"));
  EXPECT_THAT(surface.TextsAt({225, 469}), ElementsAre("Rifle-1"));
}

TEST(PersonnelForm, DateOfPreparationIsTodayAfterARollAndTheFileDateAfterAnOpen) {
  TestRecord t;
  state::Record& r = t.record;
  // As opening a file leaves it.
  r.work.creation_date = "1/2/2024";
  // A date already on the record is printed as stored, and kToday is not used.
  EXPECT_THAT(Drawn(r).TextsAt({346, 80}), ElementsAre("1/2/2024"));

  // A roll resets the record first.
  r.ResetRecord();
  // The faces are scripted so the roll uses no random dice; after it the date box shows kToday.
  t.dice.Queue({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6});
  rules::RollCharacteristics(r);
  EXPECT_THAT(Drawn(r).TextsAt({346, 80}), ElementsAre(kToday));
}

// A value wider than its box is drawn smaller, as far as the least size, then cut with "…";
// one that fits, and the labels, keep their size. Every character here is half its size wide.
TEST(PersonnelForm, AValueTooWideForItsBoxIsDrawnSmallerThenCut) {
  FormValues v;
  v.name = std::string(20, 'n');        // 110 of the name's 122 points: fits
  v.nobleTitle = std::string(20, 't');  // 70 points of room: drawn at 7 points
  v.date = std::string(40, 'd');        // 64 points of room: cut at 6 points
  v.skills = {std::string(40, 's')};    // a column of 107 points: 5.35 would fit; 6 and cut
  // Default page size, which holds the form unscaled.
  RecordingSurface surface;
  // With 0.5, each character is half the font size wide: 20 characters at 11 points measure 110.
  surface.charWidth = 0.5;
  // Laid out from FormValues directly, without ReadFormValues, so only these four fields hold
  // text.
  DrawForm(LayOutForm(v), surface);
  // Returns the first text drawn at the point. With no match it records a failure and returns an
  // empty text, so the comparison that follows also fails.
  const auto drawn = [&](Point at) {
    for (const DrawnText& t : surface.Texts()) {
      if (t.at == at) return t;
    }
    ADD_FAILURE() << "nothing at " << at;
    return DrawnText{};
  };
  EXPECT_EQ(drawn({72, 101}), (DrawnText{v.name, {72, 101}, kV}));
  // The title needs 20*5.5=110 points at 11 but has 70. At 7 points, 20*3.5=70 fits exactly, so it
  // is drawn at 7, not at the least size.
  EXPECT_EQ(drawn({206, 101}),
            (DrawnText{v.nobleTitle, {206, 101}, {"Helvetica", 7, false, true}}));
  const Font least{"Helvetica", kLeastValueSize, false, true};
  // 64 points hold 21 characters of 3 points, the last of them the ellipsis.
  EXPECT_EQ(drawn({346, 80}), (DrawnText{std::string(20, 'd') + "\u2026", {346, 80}, least}));
  // At 3 points a character, 107 points hold 35 characters: 34 's' plus the ellipsis, which
  // TextWidth counts as one character although it is three bytes.
  EXPECT_EQ(drawn({75, 331}), (DrawnText{std::string(34, 's') + "\u2026", {75, 331}, least}));
  // The labels that follow are in their own size again.
  EXPECT_EQ(surface.Texts().front().font, kH);
}

TEST(PersonnelForm, APageSmallerThanTheFormGetsTheWholeFormScaledDown) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);

  // A page that holds the form draws it at its own size.
  EXPECT_EQ(FitScale(kFormWidth, kFormHeight), 1.0);
  // A US letter page holds the form, so the scale there is 1.
  EXPECT_EQ(FitScale(612, 792), 1.0);

  // Half the form's height: everything at half size, nothing cut.
  const double k = 0.5;
  // The height ratio is 0.5, so every coordinate, font size and pen is halved.
  const RecordingSurface small = Drawn(t.record, 500, kFormHeight * k);
  // The white fill still covers the whole page, not just the scaled form.
  EXPECT_EQ(small.calls[1].box, (Box{0, 0, 500, kFormHeight * k}));
  const std::vector<DrawnBox> boxes = small.Boxes();
  ASSERT_FALSE(boxes.empty());
  // The frame's 60,60 becomes 30,30, and its 4-point pen becomes 2.
  EXPECT_EQ(boxes.front(), (DrawnBox{{30, 30, 353 * k, 460 * k}, 4 * k}));
  EXPECT_EQ(boxes.back().pen, 1 * k);
  // Every text begins within the scaled form's bounds.
  for (const DrawnText& text : small.Texts()) {
    EXPECT_LE(text.at.y, kFormHeight * k) << text;
    EXPECT_LE(text.at.x, kFormWidth * k) << text;
  }
  const std::vector<DrawnText> texts = small.Texts();
  // The title's 68,77 and 12-point font become 34,38.5 and 6 points.
  EXPECT_EQ(texts.front(),
            (DrawnText{"PERSONAL DATA AND HISTORY", {34, 38.5}, {"Helvetica", 6, true, false}}));

  // A narrow page shrinks by its width.
  const RecordingSurface narrow = Drawn(t.record, kFormWidth / 4, 792);
  // A quarter of the form's width scales by 0.25 although the height would fit: 60 becomes 15 and
  // the frame's height of 460 becomes 115, so the tighter side sets the scale.
  EXPECT_EQ(narrow.Boxes().front().box, (Box{15, 15, 353 / 4.0, 115}));
}

}  // namespace
}  // namespace halvard::print
