#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FinishedCharacter.h"
#include "PdfText.h"
#include "TestRecord.h"
#include "print/PdfForm.h"
#include "print/PersonnelForm.h"

namespace halvard::print {
namespace {

namespace fs = std::filesystem;
using testing::PdfWord;
using testing::TestRecord;

// Where a word of the printed page must stand: the left end of its baseline, in points.
struct Placed {
  std::string word;
  double x;
  double baseline;
  double size;
};

void ExpectPlaced(const std::vector<PdfWord>& words, const Placed& p) {
  const std::vector<PdfWord> found = testing::WordsNamed(words, p.word);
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
  testing::MakeFinishedCharacter(t.record);
  const fs::path pdf = testing::TestOutputFolder() / "personnel-form-cairo.pdf";
  const auto written = WriteFormPdf(LayOutForm(ReadFormValues(t.record, "3/14/25")), pdf);
  ASSERT_TRUE(written.ok()) << written.error();
  testing::RenderPng(pdf, testing::TestOutputFolder() / "personnel-form-cairo.png");

  const std::vector<PdfWord> words = testing::PdfWords(pdf);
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
  ASSERT_LE(vas + 3, words.end());
  EXPECT_EQ((vas + 1)->text, "Form");
  EXPECT_EQ((vas + 2)->text, "2-Halvard");

  // The text is set in Nimbus Sans, the metric twin of Helvetica, in its three faces.
  std::vector<std::string> fonts = testing::PdfFonts(pdf);
  ASSERT_EQ(fonts.size(), 3u);
  for (std::string& font : fonts) font = font.substr(font.find('+') + 1);
  EXPECT_THAT(fonts, ::testing::UnorderedElementsAre("NimbusSans-Bold", "NimbusSans-Regular",
                                                     "NimbusSans-Italic"));
}

TEST(PdfForm, LongListsRunIntoTheirLastColumnsOnThePrintedPage) {
  FormValues v;
  v.date = "3/14/25";
  for (int i = 1; i <= 22; ++i) v.skills.push_back("Skill" + std::to_string(100 + i) + "-1");
  for (int i = 1; i <= 9; ++i) v.specialAssignments.push_back("Post" + std::to_string(i) + "-1");
  for (int i = 1; i <= 6; ++i) v.awards.push_back("Award" + std::to_string(i) + "-1");
  for (int i = 1; i <= 7; ++i) v.benefits.push_back("Benefit" + std::to_string(i) + "-1");
  const fs::path pdf = testing::TestOutputFolder() / "personnel-form-crowded.pdf";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(v), pdf).ok());
  testing::RenderPng(pdf, testing::TestOutputFolder() / "personnel-form-crowded.png");

  const std::vector<PdfWord> words = testing::PdfWords(pdf);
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
  testing::TempFolder folder;
  const fs::path pdf = folder.path() / "missing" / "form.pdf";
  const auto written = WriteFormPdf(LayOutForm(FormValues{}), pdf);
  ASSERT_FALSE(written.ok());
  EXPECT_THAT(written.error(), ::testing::HasSubstr(pdf.string()));
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(PdfForm, PrintingOverAnExistingFileReplacesIt) {
  testing::TempFolder folder;
  const fs::path pdf = folder.path() / "form.pdf";
  std::ofstream(pdf) << "old";
  ASSERT_TRUE(WriteFormPdf(LayOutForm(FormValues{}), pdf).ok());
  EXPECT_GT(fs::file_size(pdf), 1000u);
  EXPECT_FALSE(testing::WordsNamed(testing::PdfWords(pdf), "VAS").empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace halvard::print
