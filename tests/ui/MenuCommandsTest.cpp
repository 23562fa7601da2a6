// The menu bar and its commands: the menus as the user sees them, the log and skill browser
// switches, the About box and the Edit items on the focused field.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <set>

#include "GuiFixture.h"
#include "career/CascadeSkills.h"
#include "ui/AboutBox.h"
#include "ui/LogView.h"
#include "ui/SkillBrowser.h"

namespace halvard::test {
namespace {

using Menus = GuiTest;

// In each Entry, an empty text marks a separator, and empty keys mean no shortcut.
TEST_F(Menus, TheMenuBarHasEveryItemInOrder) {
  struct Entry {
    const char* name;
    const char* text;
    const char* keys;
  };
  const std::vector<std::pair<const char*, std::vector<Entry>>> expected = {
      {"&File",
       {{"FileOpenMenuItem", "Open Character…", "Ctrl+O"},
        {"UntitledSeparator0", "", ""},
        {"FileSaveMenuItem", "Save Character…", "Ctrl+S"},
        {"FileExportMenuItem", "&Export…", ""},
        {"FileGenerateMenuItem", "&Generate Characters…", "Ctrl+G"},
        {"UntitledSeparator", "", ""},
        {"FilePageSetupMenuItem", "Page &Setup…", "Ctrl+Shift+P"},
        {"FilePrintMenuItem", "&Print VAS Form 2…", "Ctrl+P"},
        {"FileQuit", "&Quit", "Ctrl+Q"}}},
      {"&Edit",
       {{"EditUndo", "&Undo", "Ctrl+Z"},
        {"UntitledMenu1", "", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditCopyCharacterMenuItem", "Copy C&haracter", "Ctrl+Shift+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"UntitledMenu0", "", ""},
        {"EditSelectAll", "Select &All", "Ctrl+A"},
        {"DiceSeparator", "", ""},
        {"RollMyOwnDiceMenuItem", "Roll My &Own Dice", ""}}},
      {"&View",
       {{"ShowLogMenuItem", "Show Log", "Ctrl+L"},
        {"ShowSkillsMenuItem", "Show Skills", "Ctrl+Shift+K"},
        {"ShowRollsMenuItem", "Show Rolls", "Ctrl+Shift+L"}}},
      {"&Help", {{"AboutMenuItem", "About Halvard", ""}, {"AboutSeparator", "", ""}}},
  };
  EXPECT_EQ(menus->menuBar()->objectName(), QStringLiteral("MenuBar1"));
  const QList<QAction*> shown = menus->menuBar()->actions();
  // The counts are ASSERTed because the loops below index both lists by position.
  ASSERT_EQ(shown.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    EXPECT_EQ(shown[m]->text(), QString::fromUtf8(expected[m].first));
    const QList<QAction*> items = shown[m]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      const Entry& entry = expected[m].second[static_cast<std::size_t>(i)];
      SCOPED_TRACE(entry.name);
      EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(entry.name));
      // An item must be a separator exactly when its expected text is empty.
      EXPECT_EQ(items[i]->isSeparator(), *entry.text == '\0');
      if (items[i]->isSeparator()) continue;
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(entry.text));
      // QKeySequence::toString() gives an empty string when there is no shortcut, which matches
      // the empty keys.
      EXPECT_EQ(items[i]->shortcut().toString(), QString::fromLatin1(entry.keys));
      // Sharing waits for a character; every other command is always there.
      const bool sharing = std::string(entry.name) == "FileExportMenuItem" ||
                           std::string(entry.name) == "EditCopyCharacterMenuItem";
      // Before any roll, only Export and Copy Character are disabled.
      EXPECT_EQ(items[i]->isEnabled(), !sharing);
    }
  }
}

TEST_F(Menus, TheLogSwitchShowsAndHidesTheLogAndRenamesItsItem) {
  QAction* item = MenuItem("ShowLogMenuItem");
  item->trigger();
  EXPECT_TRUE(window().LogShown());
  EXPECT_EQ(item->text(), QStringLiteral("Hide Log"));
  EXPECT_EQ(window().width(), 600 + window().Log()->width()) << "the log opens at the side";
  item->trigger();
  EXPECT_FALSE(window().LogShown());
  EXPECT_EQ(item->text(), QStringLiteral("Show Log"));
  // With the log hidden, the window returns to the content's 600 pixels.
  EXPECT_EQ(window().width(), 600);
  item->trigger();
  EXPECT_TRUE(window().LogShown());
  // The log's own close box hides it; the item offers to show it again.
  QTest::mouseClick(window().Log()->findChild<QWidget*>(QStringLiteral("LogCloseBox")),
                    Qt::LeftButton);
  EXPECT_FALSE(window().LogShown());
  EXPECT_EQ(item->text(), QStringLiteral("Show Log"));
}

TEST_F(Menus, TheSkillBrowserListsEverySkillOnceAndItsCloseBoxRenamesItsItem) {
  QAction* item = MenuItem("ShowSkillsMenuItem");
  item->trigger();
  EXPECT_EQ(item->text(), QStringLiteral("Hide Skills"));
  ui::SkillBrowser* browser = menus->skillBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(browser));
  QListWidget* list = browser->list();
  ASSERT_GT(list->count(), 10);

  // Back to the main window and back again: refilled, each skill still once.
  window().activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
  browser->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(browser));
  std::set<QString> names;
  for (int i = 0; i < list->count(); ++i) names.insert(list->item(i)->text());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(list->count()));

  // Choosing a row shows that skill's description as career::GetSkillDescription gives it.
  list->setCurrentRow(3);
  EXPECT_EQ(browser->description()->toPlainText().toStdString(),
            career::GetSkillDescription(record(), list->item(3)->text().toStdString()));

  // Closing the browser window itself also resets the item's text.
  browser->close();
  EXPECT_EQ(item->text(), QStringLiteral("Show Skills"));
  item->trigger();
  EXPECT_TRUE(browser->isVisible());
  item->trigger();
  EXPECT_FALSE(browser->isVisible());
  EXPECT_EQ(item->text(), QStringLiteral("Show Skills"));
}

// A plain test without the window fixture: the box formats its two numbers as "Version
// major.minor", has a fixed 428x201 size and is not modal.
TEST(AboutBox, ShowsTheVersionItIsGiven) {
  ui::AboutBox box(2, 3);
  EXPECT_EQ(box.VersionText(), QStringLiteral("Version 2.3"));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About Halvard"));
  EXPECT_EQ(box.size(), QSize(428, 201));
  EXPECT_FALSE(box.isModal());
}

TEST_F(Menus, AboutShowsOneBox) {
  MenuItem("AboutMenuItem")->trigger();
  ui::AboutBox* box = menus->aboutBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->VersionText(), QStringLiteral("Version 0.1"));
  MenuItem("AboutMenuItem")->trigger();
  // A second trigger shows the same box again instead of making a new one.
  EXPECT_EQ(menus->aboutBox(), box);
}

TEST_F(Menus, EditItemsActOnTheFocusedField) {
  auto* name = Widget<QLineEdit>("NameText");
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("Ada Vorn"));
  MenuItem("EditSelectAll")->trigger();
  EXPECT_EQ(name->selectedText(), QStringLiteral("Ada Vorn"));
  // Cut empties both the field and the record's name, so a menu edit reaches the record like
  // typing does.
  MenuItem("EditCut")->trigger();
  EXPECT_EQ(name->text(), QString());
  EXPECT_EQ(record().header.NameText, "") << "a cut is an edit of the name";
  MenuItem("EditPaste")->trigger();
  EXPECT_EQ(record().header.NameText, "Ada Vorn");
  // The first Undo takes back the paste; the second takes back the cut, and Delete then clears the
  // selected text.
  MenuItem("EditUndo")->trigger();
  EXPECT_EQ(name->text(), QString());
  MenuItem("EditUndo")->trigger();
  name->selectAll();
  MenuItem("EditClear")->trigger();
  EXPECT_EQ(name->text(), QString());
}

TEST_F(Menus, FileCommandsAnswerBeforeAnyCharacterAndCancelQuietly) {
  for (const char* name : {"FileOpenMenuItem", "FileSaveMenuItem", "FilePrintMenuItem"}) {
    // dialogs records the class name of each dialog shown; each of these commands must show
    // exactly one, the last being the print dialog.
    dialogs.clear();
    MenuItem(name)->trigger();
    EXPECT_EQ(dialogs.size(), 1u) << name;
  }
  EXPECT_EQ(dialogs.back(), "QPrintDialog");
  // Without a printer of the desktop's own there may be no page setup to show; either way the
  // command returns quietly.
  MenuItem("FilePageSetupMenuItem")->trigger();
  // The message after << is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(Menus, ASavedCharacterOpensOnTheFinalPage) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  Widget<QLineEdit>("NameText")->setFocus();
  QTest::keyClicks(Widget<QLineEdit>("NameText"), QStringLiteral("Ada Vorn"));
  const std::string saved = (folder.path() / "ada.vch1").string();
  // answerFile is the path given back where the file dialog would ask, so the save goes to the
  // test folder.
  answerFile = saved;
  MenuItem("FileSaveMenuItem")->trigger();
  ASSERT_TRUE(std::filesystem::exists(saved));
  const std::string log = record().log.Text();

  // Rolling all sixes changes the character, so the checks below can only pass if Open restores
  // the saved one.
  Roll({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  Widget<QLineEdit>("NameText")->clear();
  MenuItem("FileOpenMenuItem")->trigger();
  EXPECT_EQ(record().panel.page, state::kFinalPage);
  EXPECT_TRUE(window().PageFrame(state::kFinalPage)->isVisible());
  EXPECT_EQ(Widget<QLineEdit>("NameText")->text(), QStringLiteral("Ada Vorn"));
  EXPECT_EQ(Widget<QLineEdit>("StrText")->text(), QStringLiteral("7"));
  // The reopened log matches the text saved earlier, including its trailing newline.
  EXPECT_EQ(window().Log()->textArea()->toPlainText().toStdString() + "\n", log);

  // The desktop's request to open a document does the same, without a dialog.
  Roll({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  dialogs.clear();
  // OpenDocument loads the file directly: no dialog is recorded, and no message.
  menus->OpenDocument(QString::fromStdString(saved));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(record().panel.page, state::kFinalPage);
  EXPECT_EQ(Widget<QLineEdit>("StrText")->text(), QStringLiteral("7"));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace halvard::test
