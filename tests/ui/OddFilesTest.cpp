// Odd character files and stores in the window: a log or a value of any size is shown at once,
// within the log view's bounds; a message quotes only a short piece of a value; a character left
// in the store by an earlier run never reaches a file.
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GuiFixture.h"
#include "charfile/CharacterWriter.h"
#include "charfile/DocumentXml.h"
#include "state/CareerLists.h"
#include "ui/LogView.h"

namespace halvard::test {
namespace {

using ui::LogView;

class OddFiles : public GuiTest {
 protected:
  // A file of the character on screen whose log text (as it stands in the file) is replaced.
  std::string FileWithLog(const std::string& name, const std::string& logInFile) {
    charfile::CharacterDocument document =
        charfile::BuildCharacterDocument(record(), charfile::UppDigits(record()), "d");
    document.creation_log = "LOG";
    std::string text = charfile::WriteDocumentText(document).value();
    text.replace(text.find("text=\"LOG\"") + 6, 3, logInFile);
    const std::string path = (folder.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(OddFiles, AnyLogIsShownAtOnceWithinTheViewsBounds) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  std::string emptyLines;
  for (int i = 0; i < 838000; ++i) emptyLines += "&#10;";
  std::string manyLines;
  for (int i = 0; i < 100000; ++i) manyLines += "line " + std::to_string(i) + "&#10;";
  struct Case {
    const char* name;
    std::string log;
    std::size_t lines;         // lines of the log
    std::string lastShown;     // the last line as shown
    std::size_t earlierLines;  // lines left out of view
  };
  const Case cases[] = {
      {"one long line", std::string(1024 * 1024, 'x'), 1,
       std::string(LogView::kShownLineChars, 'x') + "\u2026", 0},
      {"empty lines", emptyLines, 838000, "", 838000 - LogView::kShownLines},
      {"many lines", manyLines, 100000, "line 99999", 100000 - LogView::kShownLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menus->OpenDocument(QString::fromStdString(FileWithLog("log.vch1", c.log)));
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(record().log.Lines().size(), c.lines);
    QTextDocument* shown = window().Log()->textArea()->document();
    EXPECT_LE(shown->blockCount(), static_cast<int>(LogView::kShownLines) + 1);
    EXPECT_LE(static_cast<std::size_t>(shown->characterCount()),
              LogView::kShownChars + LogView::kShownLines + 200);
    EXPECT_EQ(shown->lastBlock().text().toStdString(), c.lastShown);
    if (c.earlierLines == 0) {
      EXPECT_EQ(shown->blockCount(), 1);
    } else {
      EXPECT_EQ(shown->firstBlock().text().toStdString(),
                "(" + QLocale().toString(static_cast<qlonglong>(c.earlierLines)).toStdString() +
                    " earlier lines are not shown here; they are kept, and saved with the "
                    "character.)");
      EXPECT_EQ(shown->blockCount(), static_cast<int>(LogView::kShownLines) + 1);
    }
  }

  QApplication::processEvents();
  window().grab().save(QString::fromStdString(ScreenshotFolder() + "/log-left-out-lines.png"));
  QScrollBar* scroll = window().Log()->textArea()->verticalScrollBar();
  scroll->setValue(0);
  window().Log()->grab().save(
      QString::fromStdString(ScreenshotFolder() + "/log-left-out-lines-top.png"));
  scroll->setValue(scroll->maximum());

  // The view goes on from the bounded text as the log grows, and starts again on a reset.
  record().log.AddToLog("one more");
  window().Render();
  QTextDocument* shown = window().Log()->textArea()->document();
  EXPECT_EQ(shown->lastBlock().text(), QStringLiteral("one more"));
  EXPECT_EQ(shown->lastBlock().previous().text(), QStringLiteral("line 99999"));
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  EXPECT_EQ(window().Log()->textArea()->toPlainText().toStdString() + "\n", record().log.Text());
}

TEST_F(OddFiles, AMessageQuotesAShortPieceOfAValue) {
  const std::string path = (folder.path() / "schema.vch1").string();
  std::ofstream(path, std::ios::binary)
      << "<r><file_info schema=\"" + std::string(3 * 1024 * 1024, '7') + "\"/><c/></r>";
  menus->OpenDocument(QString::fromStdString(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(),
            "Expected document type: 1, got type: " + std::string(40, '7') + "\u2026");
}

// A run killed before it could reset left its character in the store; the next window starts
// with none, and Save before any Roll writes a character not yet rolled.
TEST_F(OddFiles, ACharacterLeftInTheStoreByAnEarlierRunIsGoneAtStart) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  state::AddBenefit(record(), "Low Passage");
  store::DatabaseLocations locations;
  locations.chardbFile = (folder.path() / "chardata.rsd").string();
  locations.staticdbFile = (folder.path() / "staticdata.rsd").string();
  ui::Workspace next(locations, dice);
  const std::string path = (folder.path() / "next.vch1").string();
  ASSERT_TRUE(charfile::SaveCharacterFile(next.record(), path, "d"));
  std::ifstream in(path, std::ios::binary);
  const auto read = charfile::ReadDocumentText(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().upp, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
  EXPECT_TRUE(read.value().possessions.empty());
  EXPECT_EQ(read.value().creation_log, "");
}

}  // namespace
}  // namespace halvard::test
