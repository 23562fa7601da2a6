/*
 * Checks that the personnel form printed through Qt lands where the form lays it out, shrinks
 * whole onto small paper and keeps long values in their boxes, and that page setups turn into text
 * and back. PrintedWords makes a finished character, prints it to a high-resolution PDF printer
 * with the given layout, saves a PNG beside it and reads back each word with its box; Find picks
 * one word out. AnswerNextDialog and PrintToFile answer the modal page-setup and print dialogs
 * from the event loop, so PageSetup and Print can run without a user. Each answer has to be armed
 * before the call that opens its dialog, because that call blocks until the dialog closes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "FinishedCharacter.h"
#include "PdfText.h"
#include "TestRecord.h"
#include "print/PersonnelForm.h"
#include "ui/PrintCommands.h"

namespace halvard::ui {
namespace {

namespace fs = std::filesystem;
using test::PdfWord;
using test::TestRecord;

// Runs the action on the next modal dialog once it is shown (a dialog's exec does not return
// until it is closed, so the test answers it from the event loop).
void AnswerNextDialog(std::function<void(QDialog&)> action) {
  // Polls every 10 ms until a modal dialog is active, then stops before running the action, so the
  // action runs at most once per call; deleteLater holds off deletion until the timer's own
  // timeout handler has returned.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(*dialog);
    }
  });
  timer->start();
}

// Confirms the print dialog with its file field set to the path: with no printer installed the
// dialog prints to a PDF file.
void PrintToFile(QDialog& dialog, const fs::path& pdf) {
  // The dialog's file field is found by its object name; if it is missing, the assertion ends the
  // helper without accepting the dialog.
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_NE(file, nullptr);
  file->setText(QString::fromStdString(pdf.string()));
  dialog.accept();
}

// Prints the finished character through a PDF printer with the layout; the file's words.
std::vector<PdfWord> PrintedWords(const QPageLayout& layout, const std::string& name) {
  // The date string is the one the form prints, so the words read back can be matched against it.
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  const fs::path pdf = test::TestOutputFolder() / (name + ".pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageLayout(layout);
  EXPECT_TRUE(PrintForm(printer, print::LayOutForm(print::ReadFormValues(t.record, "3/14/25"))));
  test::RenderPng(pdf, test::TestOutputFolder() / (name + ".png"));
  return test::PdfWords(pdf);
}

const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words) {
    if (w.text == text) return &w;
  }
  // Records the failure but lets the test go on, so callers must check for null, as the loops
  // below do with continue.
  ADD_FAILURE() << "no word " << text;
  return nullptr;
}

// Margins are in points and the same on all four sides.
QPageLayout Letter(double margin) {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                     QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

TEST(QtPrint, WordsStandWhereTheFormPutsThemFromTheCornerOfThePrintableArea) {
  // The form's points are measured from the printable area's corner, whatever the margins.
  for (double margin : {0.0, 36.0}) {
    // Each failure is labelled with the margin in force.
    SCOPED_TRACE(margin);
    const std::vector<PdfWord> words =
        PrintedWords(Letter(margin), margin == 0 ? "personnel-form-qt" : "personnel-form-qt-36");
    // Positions are in points from the printable corner at zero margin; size is the font size
    // Baseline needs to find the baseline from the word's box. With a 36-point margin, VAS at 60,
    // 532 is expected at 96, 568.
    const struct {
      std::string word;
      double x;
      double baseline;
      double size;
    } placed[] = {
        {"VAS", 60, 532, 12},       {"PERSONAL", 68, 77, 12},  {"3/14/25", 346, 80, 11},
        {"Test", 72, 101, 11},      {"789ABC", 288, 101, 11},  {"Cr4000", 339, 170, 11},
        {"Brawling-1", 75, 331, 9}, {"Cr25000", 339, 446, 11}, {"Prepared", 60, 552, 7},
    };
    for (const auto& p : placed) {
      const PdfWord* w = Find(words, p.word);
      if (w == nullptr) continue;
      // The tolerance is one point either way.
      EXPECT_NEAR(w->xMin, p.x + margin, 1) << p.word;
      EXPECT_NEAR(w->Baseline(p.size), p.baseline + margin, 1) << p.word;
    }
  }
}

TEST(QtPrint, TheTextIsSetInNimbusSans) {
  PrintedWords(Letter(0), "personnel-form-qt-fonts");
  std::vector<std::string> fonts =
      test::PdfFonts(test::TestOutputFolder() / "personnel-form-qt-fonts.pdf");
  // Drops the subset prefix up to '+'; a name without '+' stays whole, since npos + 1 wraps to 0.
  for (std::string& font : fonts) font = font.substr(font.find('+') + 1);
  EXPECT_THAT(fonts, ::testing::UnorderedElementsAre("NimbusSans-Bold", "NimbusSans-Regular",
                                                     "NimbusSans-Italic"));
}

TEST(QtPrint, APaperSmallerThanTheFormGetsItScaledDownWhole) {
  // A6 (298 x 420 points) with 10-point margins: the form shrinks to the printable area.
  const QPageLayout a6(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
  const std::vector<PdfWord> words = PrintedWords(a6, "personnel-form-qt-a6");
  const QRectF paper = a6.fullRectPoints();
  // A6 is 298 x 420 points, so the printable area is 278 x 400; k is the single factor that fits
  // the form into it, and each expected position is the margin plus k times the form's point.
  const double k = print::FitScale(paper.width() - 20, paper.height() - 20);
  ASSERT_LT(k, 1);
  const PdfWord* vas = Find(words, "VAS");
  ASSERT_NE(vas, nullptr);
  EXPECT_NEAR(vas->xMin, 10 + 60 * k, 1);
  EXPECT_NEAR(vas->Baseline(12 * k), 10 + 532 * k, 1);
  for (const PdfWord& w : words) {
    // Half a point of slack for rounding in the extracted boxes.
    EXPECT_LE(w.xMax, paper.width() - 10 + 0.5) << w.text;
    EXPECT_LE(w.yMax, paper.height() - 10 + 0.5) << w.text;
  }
  // A word from the form's text must still be among those printed, so it was scaled rather than
  // cut.
  EXPECT_NE(Find(words, "play."), nullptr);
}

TEST(QtPrint, PageSetupTextRoundTripsAndRefusesWhatItCannotRead) {
  const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 30, 40, 50),
                       QPageLayout::Point);
  const QString text = PageSetupText(a5);
  // The size is written in millimetres as the portrait page's width by height even for landscape;
  // the margins follow in QMarginsF order (left, top, right, bottom), in points.
  EXPECT_EQ(text, QStringLiteral("size=148x210mm;orientation=landscape;margins=20,30,40,50"));
  const auto back = PageLayoutFromText(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pageSize().id(), QPageSize::A5);
  EXPECT_EQ(back->orientation(), QPageLayout::Landscape);
  EXPECT_EQ(back->marginsPoints(), QMarginsF(20, 30, 40, 50));

  // Refused in turn: empty text, a zero width, an unknown orientation, three margins, a negative
  // margin and an unknown unit.
  for (const char* bad : {"", "size=0x297mm;orientation=portrait;margins=0,0,0,0",
                          "size=210x297mm;orientation=sideways;margins=0,0,0,0",
                          "size=210x297mm;orientation=portrait;margins=1,2,3",
                          "size=210x297mm;orientation=portrait;margins=-1,0,0,0",
                          "size=210x297furlongs;orientation=portrait;margins=0,0,0,0"}) {
    EXPECT_FALSE(PageLayoutFromText(QString::fromLatin1(bad)).has_value()) << bad;
  }
}

TEST(QtPrint, PageSetupKeepsWhatIsConfirmedAndNothingThatIsCancelled) {
  PrintCommands commands;
  // A new PrintCommands holds neither the setup's text nor its layout.
  EXPECT_TRUE(commands.PrintSettings.isEmpty());
  EXPECT_FALSE(commands.PrintSetup.has_value());

  // Cancelled before any setup: still none.
  AnswerNextDialog([](QDialog& d) { d.reject(); });
  EXPECT_FALSE(commands.PageSetup(nullptr));
  EXPECT_TRUE(commands.PrintSettings.isEmpty());
  EXPECT_FALSE(commands.PrintSetup.has_value());

  // The dialog opens on the kept text; confirming keeps what it shows.
  const QString a5 = QStringLiteral("size=148x210mm;orientation=landscape;margins=20,20,20,20");
  // Setting the text directly is what the dialog opens on; once accepted, the text is rewritten
  // from the layout kept, hence the equality check below.
  commands.PrintSettings = a5;
  AnswerNextDialog([](QDialog& d) { d.accept(); });
  EXPECT_TRUE(commands.PageSetup(nullptr));
  ASSERT_TRUE(commands.PrintSetup.has_value());
  EXPECT_EQ(commands.PrintSetup->pageSize().id(), QPageSize::A5);
  EXPECT_EQ(commands.PrintSetup->orientation(), QPageLayout::Landscape);
  EXPECT_EQ(commands.PrintSettings, PageSetupText(*commands.PrintSetup));

  // Cancelling a later setup keeps the former one.
  const QString kept = commands.PrintSettings;
  AnswerNextDialog([](QDialog& d) { d.reject(); });
  EXPECT_FALSE(commands.PageSetup(nullptr));
  EXPECT_EQ(commands.PrintSettings, kept);
  EXPECT_EQ(commands.PrintSetup->pageSize().id(), QPageSize::A5);
}

TEST(QtPrint, CancellingThePrintDialogPrintsNothing) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  PrintCommands commands;
  QString output;
  AnswerNextDialog([&output](QDialog& d) {
    // The file name is read before rejecting, so the test can check that cancelling left no file
    // there.
    output = static_cast<QPrintDialog&>(d).printer()->outputFileName();
    d.reject();
  });
  EXPECT_EQ(commands.Print(nullptr, t.record, "3/14/25"), PrintOutcome::Cancelled);
  // Passes when no file was named or the named one was never written.
  EXPECT_TRUE(output.isEmpty() || !QFile::exists(output)) << output.toStdString();
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(QtPrint, AConfirmedPrintDialogPrintsTheFormWithTheKeptPageSetup) {
  TestRecord t;
  test::MakeFinishedCharacter(t.record);
  PrintCommands commands;
  // With a zero-margin Letter layout kept, VAS at x 60 shows the kept setup reached the printer.
  commands.PrintSetup = Letter(0);
  const fs::path pdf = test::TestOutputFolder() / "personnel-form-dialog.pdf";
  // Removed first, so its existence afterwards proves this run wrote it.
  fs::remove(pdf);
  AnswerNextDialog([&pdf](QDialog& d) { PrintToFile(d, pdf); });
  EXPECT_EQ(commands.Print(nullptr, t.record, "3/14/25"), PrintOutcome::Printed);
  ASSERT_TRUE(fs::exists(pdf));
  const PdfWord* vas = Find(test::PdfWords(pdf), "VAS");
  ASSERT_NE(vas, nullptr);
  EXPECT_NEAR(vas->xMin, 60, 1);
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(QtPrint, AJobThatCannotBeWrittenIsToldToTheUser) {
  TestRecord t;
  PrintCommands commands;
  // The folder "missing" is never made, so the job cannot be written; the outcome is Failed with
  // one beep and one message.
  const fs::path pdf = t.folder.path() / "missing" / "form.pdf";
  AnswerNextDialog([&pdf](QDialog& d) { PrintToFile(d, pdf); });
  EXPECT_EQ(commands.Print(nullptr, t.record, "3/14/25"), PrintOutcome::Failed);
  EXPECT_EQ(t.messages.beeps, 1);
  EXPECT_THAT(t.messages.shown, ::testing::ElementsAre("The form could not be printed."));
}

// On paper as in the PDF: a value too wide for its box is drawn smaller, or cut, never past
// the box's edge; letters outside the form's font print from another font.
TEST(QtPrint, ALongValueStaysInItsBoxAndOtherScriptsPrint) {
  // The form's values are filled directly, with no record behind them.
  print::FormValues v;
  v.name = "Bartholomew Alexander Maximilian Fitzgerald-Worthington III Esq";
  v.nobleTitle = "\u5c71\u7530";
  v.date = "Wednesday, 14 March 2125";
  const fs::path pdf = test::TestOutputFolder() / "qt-form-long-values.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageLayout(Letter(0));
  ASSERT_TRUE(PrintForm(printer, print::LayOutForm(v)));
  test::RenderPng(pdf, test::TestOutputFolder() / "qt-form-long-values.png");
  double nameEnd = 0;
  double dateEnd = 0;
  bool title = false;
  for (const PdfWord& w : test::PdfWords(pdf)) {
    // The name's box runs from x 72 to 197 between y 91 and 106; the date's starts at x 346
    // between y 70 and 83. The rightmost word end in each box is kept.
    if (w.xMin >= 72 && w.xMin < 197 && w.yMin > 91 && w.yMax < 106) {
      nameEnd = std::max(nameEnd, w.xMax);
    }
    if (w.xMin >= 346 && w.yMin > 70 && w.yMax < 83) dateEnd = std::max(dateEnd, w.xMax);
    title = title || w.text == "\u5c71\u7530";
  }
  // Past 150 shows the name was drawn, at most 197 that it stopped at the box's right edge; the
  // date's limits are 380 and 413 in the same way.
  EXPECT_GT(nameEnd, 150);
  EXPECT_LE(nameEnd, 197);
  EXPECT_GT(dateEnd, 380);
  EXPECT_LE(dateEnd, 413);
  EXPECT_TRUE(title);
}

}  // namespace
}  // namespace halvard::ui
