// File > Generate Characters: the dialog by keys, a batch through to its roster, opening a
// character from the roster, Cancel midway, a refused folder, and the roster's buttons.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "GuiFixture.h"
#include "PdfText.h"
#include "charfile/CharacterReader.h"
#include "ui/GenerateDialog.h"
#include "ui/RosterModel.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;

class Generate : public GuiTest {
 protected:
  // The batch reads the name file beside the window's rules database.
  Generate() { fs::copy_file(BuiltResources() / "names.txt", folder.path() / "names.txt"); }

  // The dialog opened through its menu shortcut, with the keyboard in it.
  ui::GenerateDialog& Open() {
    QTest::keyClick(&window(), Qt::Key_G, Qt::ControlModifier);
    ui::GenerateDialog* dialog = menus->generateDialog();
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    return *dialog;
  }

  template <class T>
  static T* Child(ui::GenerateDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Sets the form without the keyboard: the count, the folder and a fixed seed.
  static void Fill(ui::GenerateDialog& dialog, int count, const fs::path& out) {
    Child<QSpinBox>(dialog, "CountSpin")->setValue(count);
    Child<QLineEdit>(dialog, "FolderEdit")->setText(QString::fromStdString(out.string()));
    Child<QLineEdit>(dialog, "SeedEdit")->setText(QStringLiteral("20"));
  }

  static bool WaitFinished(ui::GenerateDialog& dialog) {
    return QTest::qWaitFor([&dialog] { return !dialog.Running(); }, 120000);
  }

  // The character files in the folder, and anything else left there.
  static std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // A press and release, then the double-click event the desktop sends for a second press.
  static void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    const QPointF local(at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, widget->mapToGlobal(local),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
  }

  static QString Cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }
};

TEST_F(Generate, TheDialogWorksByKeysThroughToItsRoster) {
  ui::GenerateDialog& dialog = Open();
  const fs::path out = folder.path() / "squad";

  // The count is first: select it and type 4.
  ASSERT_EQ(Focused(), Child<QSpinBox>(dialog, "CountSpin"))
      << Focused()->metaObject()->className() << " " << Focused()->objectName().toStdString();
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focused(), QStringLiteral("4"));
  // Each field by its mnemonic: Marines, four terms, female, tech level 12.
  Key(Qt::Key_E, Qt::AltModifier);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_T, Qt::AltModifier);
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focused(), QStringLiteral("4"));
  Key(Qt::Key_X, Qt::AltModifier);
  Key(Qt::Key_End);
  Key(Qt::Key_H, Qt::AltModifier);
  QTest::keyClicks(Focused(), QStringLiteral("12"));
  Key(Qt::Key_D, Qt::AltModifier);
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focused(), QStringLiteral("77"));
  // Browse picks a folder through the desktop's folder dialog.
  fs::create_directory(folder.path() / "picked");
  answerFile = (folder.path() / "picked").string();
  Key(Qt::Key_W, Qt::AltModifier);
  // A mnemonic presses its button on the next turns of the event loop.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs, std::vector<std::string>{"QFileDialog"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
  EXPECT_EQ(Child<QLineEdit>(dialog, "FolderEdit")->text().toStdString(), answerFile);
  answerFile.clear();
  // Or it is typed.
  Key(Qt::Key_L, Qt::AltModifier);
  Key(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focused(), QString::fromStdString(out.string()));

  const batch::BatchOptions options = dialog.Options();
  EXPECT_EQ(options.count, 4);
  EXPECT_EQ(options.policy.service, batch::ServiceChoice::Marines);
  EXPECT_EQ(options.policy.terms, 4);
  EXPECT_EQ(options.policy.sex, batch::SexChoice::Female);
  EXPECT_EQ(options.policy.homeTL, 12);
  EXPECT_EQ(options.seed, 77U);
  EXPECT_EQ(options.out, out);
  EXPECT_TRUE(options.policy.survivors) << "a table wants the living by default";
  EXPECT_TRUE(options.names);

  // Return presses Generate; the roster follows with a row per file.
  Key(Qt::Key_Return);
  ASSERT_TRUE(WaitFinished(dialog));
  EXPECT_TRUE(messages.empty()) << messages.front();
  const batch::BatchSummary& summary = dialog.Summary();
  ASSERT_EQ(summary.made, 4);
  EXPECT_EQ(FilesIn(out).size(), 4U);
  QTableView* table = dialog.RosterTable();
  ASSERT_EQ(table->model()->rowCount(), 4);
  std::set<std::string> files;
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Cell(table, row, ui::RosterModel::kService), QStringLiteral("Marines"));
    EXPECT_EQ(Cell(table, row, ui::RosterModel::kSex), QStringLiteral("Female"));
    files.insert(Cell(table, row, ui::RosterModel::kFile).toStdString());
  }
  EXPECT_EQ(files, FilesIn(out));
  EXPECT_EQ(dialog.Progress()->value(), 4);

  // Return on the second row opens that character in the main window.
  EXPECT_EQ(Focused(), table);
  Key(Qt::Key_Down);
  const QString name = Cell(table, 1, ui::RosterModel::kName);
  Key(Qt::Key_Return);
  EXPECT_EQ(QString::fromStdString(record().header.NameText), name);
  EXPECT_EQ(keepQuestions, 0) << "nothing on screen to keep";

  // Escape closes the dialog once the batch is over.
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Generate, OpeningFromTheRosterAsksBeforeTheCharacterOnScreenIsLost) {
  ui::GenerateDialog& dialog = Open();
  Fill(dialog, 2, folder.path() / "pair");
  QTest::mouseClick(Child<QPushButton>(dialog, "GenerateButton"), Qt::LeftButton);
  ASSERT_TRUE(WaitFinished(dialog));
  QTableView* table = dialog.RosterTable();
  ASSERT_EQ(table->model()->rowCount(), 2);

  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 6, 6});
  const std::string rolled = record().header.Upp[0];
  // Return on the second row, answered Cancel: the character on screen stays.
  keepAnswer = ui::MainWindow::KeepAnswer::kCancel;
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
  table->setFocus();
  table->selectRow(1);
  Key(Qt::Key_Return);
  EXPECT_EQ(keepQuestions, 1);
  EXPECT_EQ(record().header.Upp[0], rolled);

  // A double-click on it, answered Discard: the character is opened.
  const QModelIndex second = table->model()->index(1, ui::RosterModel::kName);
  const QRect cell = table->visualRect(second);
  keepAnswer = ui::MainWindow::KeepAnswer::kDiscard;
  DoubleClick(table->viewport(), cell.center());
  EXPECT_EQ(keepQuestions, 2);
  EXPECT_EQ(QString::fromStdString(record().header.NameText), second.data().toString());
}

TEST_F(Generate, CancelMidwayLeavesWholeFilesOnlyAndTheirRoster) {
  ui::GenerateDialog& dialog = Open();
  const fs::path out = folder.path() / "many";
  Fill(dialog, 1000, out);
  QSignalSpy finished(&dialog, &ui::GenerateDialog::Finished);
  QTest::mouseClick(Child<QPushButton>(dialog, "GenerateButton"), Qt::LeftButton);
  ASSERT_TRUE(dialog.Running());
  auto* cancel = Child<QPushButton>(dialog, "CloseButton");
  EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
  EXPECT_FALSE(Child<QPushButton>(dialog, "GenerateButton")->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Progress()->value() >= 3; }, 60000));
  EXPECT_TRUE(dialog.Status()->text().contains(QStringLiteral("left"))) << "time left shown";
  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_TRUE(WaitFinished(dialog));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(dialog.isVisible()) << "Cancel stops the batch, not the dialog";

  const batch::BatchSummary& summary = dialog.Summary();
  EXPECT_TRUE(summary.stopped);
  EXPECT_GE(summary.made, 3);
  EXPECT_LT(summary.made, 1000);
  // Only the character files: no staging folder, no part-written file; each reads back.
  const std::set<std::string> left = FilesIn(out);
  EXPECT_EQ(left.size(), static_cast<std::size_t>(summary.made));
  for (const std::string& name : left) {
    EXPECT_TRUE(name.ends_with(".vch1")) << name;
    EXPECT_TRUE(charfile::ReadCharacterFile((out / name).string()).ok()) << name;
  }
  EXPECT_EQ(dialog.RosterTable()->model()->rowCount(), summary.made);
  EXPECT_TRUE(dialog.Status()->text().startsWith(QStringLiteral("Stopped")));
}

TEST_F(Generate, AFolderThatCannotBeMadeIsRefusedInOneMessage) {
  ui::GenerateDialog& dialog = Open();
  const fs::path file = folder.path() / "a file";
  std::ofstream(file) << "x";
  Fill(dialog, 3, file / "out");
  QTest::mouseClick(Child<QPushButton>(dialog, "GenerateButton"), Qt::LeftButton);
  EXPECT_FALSE(dialog.Running());
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_NE(messages[0].find((file / "out").string()), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("cannot make the folder"), std::string::npos) << messages[0];
  EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];
  EXPECT_EQ(FilesIn(folder.path()).count("a file"), 1U);
  EXPECT_FALSE(fs::exists(file / "out"));
  EXPECT_FALSE(Child<QPushButton>(dialog, "ExportRosterButton")->isEnabled());
}

TEST_F(Generate, AFailureMidwayIsOneMessageAndTheFilesWrittenStayWhole) {
  ui::GenerateDialog& dialog = Open();
  const fs::path out = folder.path() / "gone";
  Fill(dialog, 1000, out);
  QTest::mouseClick(Child<QPushButton>(dialog, "GenerateButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Progress()->value() >= 3; }, 60000));
  // The folder taken away under the batch: the next character cannot be filed.
  const fs::path moved = folder.path() / "moved";
  fs::rename(out, moved);
  ASSERT_TRUE(WaitFinished(dialog));
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_NE(messages[0].find("could not be made in the folder"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(out.string()), std::string::npos) << messages[0];
  EXPECT_TRUE(dialog.Status()->text().startsWith(QStringLiteral("Stopped by an error")));
  int whole = 0;
  for (const auto& entry : fs::directory_iterator(moved)) {
    if (entry.path().extension() != ".vch1") continue;
    EXPECT_TRUE(charfile::ReadCharacterFile(entry.path().string()).ok()) << entry.path();
    ++whole;
  }
  EXPECT_GE(whole, 3);
  EXPECT_TRUE(Child<QPushButton>(dialog, "GenerateButton")->isEnabled()) << "ready to try again";
}

TEST_F(Generate, FormsArePrintedOnThePageSetupConfirmedWhileTheDialogIsOpen) {
  ui::GenerateDialog& dialog = Open();
  ASSERT_TRUE(dialog.pageLayout);
  EXPECT_FALSE(dialog.pageLayout().has_value());
  answerOther = [](QDialog& setup) { setup.accept(); };
  MenuItem("FilePageSetupMenuItem")->trigger();
  ASSERT_EQ(dialogs.size(), 1U);
  EXPECT_TRUE(dialog.pageLayout().has_value()) << "the setup confirmed after the dialog opened";
}

TEST_F(Generate, TheRosterSortsByEachColumnAndExportsPrintsAndShowsItsFolder) {
  ui::GenerateDialog& dialog = Open();
  const fs::path out = folder.path() / "staff";
  Fill(dialog, 6, out);
  QTest::mouseClick(Child<QPushButton>(dialog, "GenerateButton"), Qt::LeftButton);
  ASSERT_TRUE(WaitFinished(dialog));
  QTableView* table = dialog.RosterTable();
  ASSERT_EQ(table->model()->rowCount(), 6);

  // A click on a heading sorts by it: numbers as numbers, texts without letter case.
  const std::vector<int> numeric = {ui::RosterModel::kTerms, ui::RosterModel::kAge,
                                    ui::RosterModel::kCash, ui::RosterModel::kPension};
  for (int column = 0; column < ui::RosterModel::kColumns; ++column) {
    const QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    EXPECT_EQ(header->sortIndicatorSection(), column);
    for (int row = 1; row < 6; ++row) {
      const QString before = Cell(table, row - 1, column);
      const QString after = Cell(table, row, column);
      if (std::find(numeric.begin(), numeric.end(), column) != numeric.end()) {
        EXPECT_LE(before.toLongLong(), after.toLongLong()) << column;
      } else {
        EXPECT_LE(before.compare(after, Qt::CaseInsensitive), 0)
            << column << " " << before.toStdString() << " " << after.toStdString();
      }
    }
  }

  // The roster in Markdown through the save dialog: a heading, a rule and a line a character.
  answerFile = (folder.path() / "staff.md").string();
  QTest::mouseClick(Child<QPushButton>(dialog, "ExportRosterButton"), Qt::LeftButton);
  std::ifstream markdown(folder.path() / "staff.md");
  int lines = 0;
  for (std::string line; std::getline(markdown, line);) ++lines;
  EXPECT_EQ(lines, 2 + 6);

  // Every form in one PDF, a page each.
  answerFile = (folder.path() / "staff.pdf").string();
  QTest::mouseClick(Child<QPushButton>(dialog, "SaveFormsButton"), Qt::LeftButton);
  EXPECT_EQ(PdfPages(folder.path() / "staff.pdf"), 6);

  // Printed through the desktop's printer, a page a form; a page range prints those pages.
  for (const auto& [from, to, pages] : {std::tuple{0, 0, 6}, std::tuple{2, 4, 3}}) {
    const fs::path printed = folder.path() / ("printed-" + std::to_string(from) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed.string()));
    if (from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(from, to);
    }
    EXPECT_TRUE(ui::PrintForms(printer, dialog.Summary().forms));
    EXPECT_EQ(PdfPages(printed), pages) << from;
  }
  // The Print button goes through the print dialog (cancelled here).
  QTest::mouseClick(Child<QPushButton>(dialog, "PrintFormsButton"), Qt::LeftButton);
  EXPECT_EQ(dialogs.back(), "QPrintDialog");

  // The folder goes to the desktop's file manager; a refusal is told.
  std::vector<QUrl> shown;
  dialog.openUrl = [&shown](const QUrl& url) {
    shown.push_back(url);
    return shown.size() == 1;
  };
  QTest::mouseClick(Child<QPushButton>(dialog, "ShowFolderButton"), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(fs::path(shown[0].toLocalFile().toStdString()), out);
  QTest::mouseClick(Child<QPushButton>(dialog, "ShowFolderButton"), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_NE(messages[0].find(out.string()), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace halvard::test
