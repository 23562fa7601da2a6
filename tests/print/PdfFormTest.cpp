/*
 * Form values, read from a record or set by hand, go through LayOutForm to the form's elements and
 * through WriteFormPdf or WriteFormsPdf to a file. The test helpers read that file back as placed
 * words, font names and a page count. The tests pin chosen words to within a point of their
 * places, follow long lists into later columns, keep long values inside their boxes, print letters
 * the form's fonts lack, and check that a failed write leaves nothing behind. Files written to the
 * test output folder also get a PNG rendering.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "FinishedCharacter.h"
#include "PdfText.h"
#include "TestRecord.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"

namespace halvard::print {
namespace {

namespace fs = std::filesystem;
using test::PdfWord;
using test::TestRecord;

// Where a word of the printed page must stand: the left end of its baseline, in points.
struct Placed {
  std::string word;
  double x;
  double baseline;
  // Font size in points, which Baseline needs to find the baseline from the word's box.
  double size;
};

// Passes when any word with that text lies within one point of both x and the baseline, so a word
// printed twice needs one right copy; a miss reports where the first copy stands.
void ExpectPlaced(const std::vector<PdfWord>& words, const Placed& p) {
  const std::vector<PdfWord> found = test::WordsNamed(words, p.word);
  ASSERT_FALSE(found.empty()) << p.word;
  bool near = false;
  for (const PdfWord& w : found) {
    near = near || (std::abs(w.xMin - p.x) <= 1 && std::abs(w.Baseline(p.size) - p.baseline) <= 1);
  }
  EXPECT_TRUE(near) << p.word << " is not at (" << p.x << ", " << p.baseline << "); first at ("
                    << found.front().xMin << ", " << found.front().Baseline(p.size) << ")";
}

TEST(PdfForm, AFinishedCharacterPrintsWhereTheFormPutsIt) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  const fs::path pdf = test::TestOutputFolder() / "personnel-form-cairo.pdf";
  const auto written = WriteFormPdf(LayOutForm(ReadFormValues(t.record, "3/14/25")), pdf);
  ASSERT_TRUE(written.ok()) << written.error();
  test::RenderPng(pdf, test::TestOutputFolder() / "personnel-form-cairo.png");

  const std::vector<PdfWord> words = test::PdfWords(pdf);
  for (const Placed& p : std::vector<Placed>{
           {"VAS", 60, 532, 12},
           {"PERSONAL", 68, 77, 12},
           {"3/14/25", 346, 80, 11},
           {"Test", 72, 101, 11},
           {"789ABC", 288, 101, 11},
           {"Cr4000", 339, 170, 11},
           {"Brawling-1", 75, 331, 9},
           {"Cr25000", 339, 446, 11},
           {"Prepared", 60, 552, 7},
       }) {
    ExpectPlaced(words, p);
  }
  // The whole title line, in reading order.
  const auto vas =
      std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "VAS"; });
  // At least VAS and two more words must remain before the end, so the two reads below stay within
  // the list.
  ASSERT_LE(vas + 3, words.end());
  EXPECT_EQ((vas + 1)->text, "Form");
  EXPECT_EQ((vas + 2)->text, "2-Halvard");

  // The text is set in Nimbus Sans, the metric twin of Helvetica, in its three faces (cairo
  // may embed a face in more than one subset).
  std::set<std::string> fonts;
  // A subset font's name carries a prefix ending in '+', which is cut off; a name without '+'
  // stays whole, since npos plus one wraps to zero.
  for (const std::string& font : test::PdfFonts(pdf)) fonts.insert(font.substr(font.find('+') + 1));
  EXPECT_THAT(fonts, ::testing::UnorderedElementsAre("NimbusSans-Bold", "NimbusSans-Regular",
                                                     "NimbusSans-Italic"));
}

TEST(PdfForm, LongListsRunIntoTheirLastColumnsOnThePrintedPage) {
  FormValues v;
  v.date = "3/14/25";
  // Numbering from 101 gives every skill name the same length; the positions below show Skill110
  // heading a second column, and Skill119 and Skill122 in a third.
  for (int i = 1; i <= 22; ++i) v.skills.push_back("Skill" + std::to_string(100 + i) + "-1");
  for (int i = 1; i <= 9; ++i) v.specialAssignments.push_back("Post" + std::to_string(i) + "-1");
  for (int i = 1; i <= 6; ++i) v.awards.push_back("Award" + std::to_string(i) + "-1");
  for (int i = 1; i <= 7; ++i) v.benefits.push_back("Benefit" + std::to_string(i) + "-1");
  const fs::path pdf = test::TestOutputFolder() / "personnel-form-crowded.pdf";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(v), pdf).ok());
  test::RenderPng(pdf, test::TestOutputFolder() / "personnel-form-crowded.png");

  const std::vector<PdfWord> words = test::PdfWords(pdf);
  for (const Placed& p : std::vector<Placed>{
           {"Skill110-1", 185, 331, 9},
           {"Skill119-1", 295, 331, 9},
           {"Skill122-1", 295, 364, 9},
           {"Post9-1", 225, 245, 11},
           {"Award6-1", 225, 288, 11},
           {"Benefit7-1", 225, 495, 11},
       }) {
    ExpectPlaced(words, p);
  }
}

TEST(PdfForm, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  test::TempFolder folder;
  const fs::path pdf = folder.path() / "missing" / "form.pdf";
  // The folder named in the path does not exist, so the write must fail, name the path in its
  // error, and create nothing in the temporary folder.
  const auto written = WriteFormPdf(LayOutForm(FormValues{}), pdf);
  ASSERT_FALSE(written.ok());
  EXPECT_THAT(written.error(), ::testing::HasSubstr(pdf.string()));
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(PdfForm, PrintingOverAnExistingFileReplacesIt) {
  test::TempFolder folder;
  const fs::path pdf = folder.path() / "form.pdf";
  std::ofstream(pdf) << "old";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(FormValues{}), pdf).ok());
  // A file over 1000 bytes with VAS in it shows the three-byte old text was replaced, and one
  // entry shows no temporary file was left.
  EXPECT_GT(fs::file_size(pdf), 1000u);
  EXPECT_FALSE(test::WordsNamed(test::PdfWords(pdf), "VAS").empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Letters outside the Latin fonts (CJK, emoji) print, from the fonts that have them.
TEST(PdfForm, LettersOutsideTheFormsFontPrintFromAnotherFont) {
  FormValues v;
  v.name = "\u5c71\u7530 \U0001F680";
  v.skills = {"\u5263\u8853-2"};
  const fs::path pdf = test::TestOutputFolder() / "personnel-form-cjk.pdf";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(v), pdf).ok());
  test::RenderPng(pdf, test::TestOutputFolder() / "personnel-form-cjk.png");
  // Another font's box stands otherwise about its baseline: the word's box spans the baseline.
  const std::vector<PdfWord> words = test::PdfWords(pdf);
  for (const auto& [word, x, baseline] :
       {std::tuple<std::string, double, double>{"\u5c71\u7530", 72, 101},
        {"\U0001F680", 0, 101},
        {"\u5263\u8853", 75, 331}}) {
    const std::vector<PdfWord> found = test::WordsNamed(words, word);
    ASSERT_EQ(found.size(), 1u) << word;
    // The second word's left edge goes unchecked, given as 0; every word is checked for a box
    // spanning the baseline.
    if (x > 0) {
      EXPECT_NEAR(found.front().xMin, x, 1) << word;
    }
    EXPECT_LT(found.front().yMin, baseline) << word;
    EXPECT_GT(found.front().yMax, baseline) << word;
  }
  std::set<std::string> fonts;
  for (const std::string& font : test::PdfFonts(pdf)) fonts.insert(font.substr(font.find('+') + 1));
  // At least four names: the three faces of the first test plus one or more others.
  EXPECT_GE(fonts.size(), 4u) << "no font beside Nimbus Sans";
}

// A value too long for its box prints smaller, or cut, but never past the box's edge, over
// the next box's value.
TEST(PdfForm, ALongValueStaysInItsBox) {
  FormValues v;
  v.name = "Bartholomew Alexander Maximilian Fitzgerald-Worthington III Esq";  // 62 characters
  v.nobleTitle = "Baronet";
  v.upp = "789ABC";
  v.date = "Wednesday, 14 March 2125";
  const fs::path pdf = test::TestOutputFolder() / "personnel-form-long-values.pdf";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(v), pdf).ok());
  test::RenderPng(pdf, test::TestOutputFolder() / "personnel-form-long-values.png");
  const std::vector<PdfWord> words = test::PdfWords(pdf);
  ExpectPlaced(words, {"Baronet", 206, 101, 11});
  ExpectPlaced(words, {"789ABC", 288, 101, 11});
  double nameEnd = 0;
  double dateEnd = 0;
  // Takes the rightmost edge of words starting in the name's span and line, and of words from the
  // date's left edge on its line; the lower bounds show each value was printed rather than
  // dropped, and the upper ones show it stayed in its box.
  for (const PdfWord& w : words) {
    if (w.xMin >= 72 && w.xMin < 197 && w.yMin > 91 && w.yMax < 106)
      nameEnd = std::max(nameEnd, w.xMax);
    if (w.xMin >= 346 && w.yMin > 70 && w.yMax < 83) dateEnd = std::max(dateEnd, w.xMax);
  }
  EXPECT_GT(nameEnd, 150);
  EXPECT_LE(nameEnd, 197);
  EXPECT_GT(dateEnd, 380);
  EXPECT_LE(dateEnd, 413);
}

// Many forms in one file: a page each, in order.
TEST(PdfForm, ManyFormsPrintAPageEach) {
  std::vector<std::vector<FormElement>> forms;
  for (const char* name : {"Ada", "Bo", "Cy"}) {
    FormValues v;
    v.name = name;
    forms.push_back(LayOutForm(v));
  }
  test::TempFolder folder;
  const fs::path pdf = folder.path() / "forms.pdf";
  const auto written = WriteFormsPdf(forms, pdf);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(test::PdfPages(pdf), 3);
  const std::vector<PdfWord> words = test::PdfWords(pdf);
  std::vector<std::string> names;
  for (const PdfWord& w : words) {
    // Names are gathered in extraction order across the pages, so they show one form per page in
    // the order given.
    if (w.text == "Ada" || w.text == "Bo" || w.text == "Cy") names.push_back(w.text);
  }
  EXPECT_THAT(names, ::testing::ElementsAre("Ada", "Bo", "Cy"));
  EXPECT_EQ(test::PdfPages(folder.path() / "forms.pdf"), 3);

  // An empty list of forms is refused without creating a file.
  EXPECT_FALSE(WriteFormsPdf({}, folder.path() / "none.pdf").ok());
  EXPECT_FALSE(fs::exists(folder.path() / "none.pdf"));
}

// A file name of 255 bytes, the most a folder takes, is written.
TEST(PdfForm, EveryNameTheFolderTakesIsWritten) {
  test::TempFolder folder;
  // 251 letters plus .pdf make 255 bytes.
  const fs::path pdf = folder.path() / (std::string(251, 'f') + ".pdf");
  const auto written = WriteFormPdf(LayOutForm(FormValues{}), pdf);
  ASSERT_TRUE(written.ok()) << written.error();
  // One entry: the form alone, with nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace halvard::print
