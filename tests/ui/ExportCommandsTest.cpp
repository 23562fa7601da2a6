// Sharing the window's character: Edit > Copy Character onto the clipboard and File > Export… in
// the form of the filter chosen, both waiting for a character.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GuiFixture.h"
#include "export/Character.h"
#include "export/ExportFormat.h"
#include "export/Markdown.h"
#include "export/PlainText.h"
#include "ui/PrintCommands.h"

namespace halvard::test {
namespace {

namespace fs = std::filesystem;
using Sharing = GuiTest;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Sharing, BothCommandsWaitForACharacter) {
  QAction* copy = MenuItem("EditCopyCharacterMenuItem");
  QAction* exporting = MenuItem("FileExportMenuItem");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(exporting, nullptr);
  EXPECT_EQ(copy->text(), QStringLiteral("Copy C&haracter"));
  EXPECT_EQ(copy->shortcut().toString(), QStringLiteral("Ctrl+Shift+C"));
  EXPECT_EQ(exporting->text(), QStringLiteral("&Export…"));
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_FALSE(exporting->isEnabled());

  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_TRUE(exporting->isEnabled());
}

TEST_F(Sharing, CopyCharacterPutsTheStatBlockAndTheSheetOnTheClipboard) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  Widget<QLineEdit>("NameText")->setFocus();
  QTest::keyClicks(Widget<QLineEdit>("NameText"), QStringLiteral("Ada Vorn"));
  QGuiApplication::clipboard()->clear();

  // The shortcut from the focused name field, as a user copies.
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const exporting::Character character = exporting::ReadCharacter(record(), ui::LocaleShortDate());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text().toStdString(), exporting::PlainText(character));
  EXPECT_EQ(data->text().toStdString().rfind("Ada Vorn  7", 0), 0u) << data->text().toStdString();
  EXPECT_EQ(data->data(QStringLiteral("text/markdown")).toStdString(),
            exporting::Markdown(character));
  // The name field's own text stays as it was.
  EXPECT_EQ(Widget<QLineEdit>("NameText")->text(), QStringLiteral("Ada Vorn"));
}

TEST_F(Sharing, ExportWritesTheFormOfTheChosenFilterUnderTheSuggestedName) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  Widget<QLineEdit>("NameText")->setFocus();
  QTest::keyClicks(Widget<QLineEdit>("NameText"), QStringLiteral("Ada Vorn"));
  const exporting::Character character = exporting::ReadCharacter(record(), ui::LocaleShortDate());

  for (std::size_t i : {1u, 2u, 0u}) {
    const exporting::FormatInfo& format = exporting::kFormats[i];
    SCOPED_TRACE(std::string(format.name));
    std::string suggested;
    beforeFileAnswer = [&](QFileDialog& dialog) {
      // The user picks the filter; the suggested name takes its extension.
      auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      ASSERT_EQ(types->count(), 3);
      // What a choice in the list sends.
      types->setCurrentIndex(static_cast<int>(i));
      emit types->activated(static_cast<int>(i));
      emit types->textActivated(types->itemText(static_cast<int>(i)));
      suggested =
          dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
    };
    // A name typed without an extension gets the filter's.
    answerFile = (folder.path() / ("sheet-" + std::string(format.name))).string();
    MenuItem("FileExportMenuItem")->trigger();
    EXPECT_EQ(suggested, "Ada Vorn" + std::string(format.extension));
    const fs::path written = answerFile + std::string(format.extension);
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(ReadText(written), exporting::Render(character, format.format));
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Nothing but the three files and the databases: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 5);

  // Cancelling writes nothing.
  beforeFileAnswer = nullptr;
  answerFile.clear();
  dialogs.clear();
  MenuItem("FileExportMenuItem")->trigger();
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 5);
}

// Pictures of the File and Edit menus with a character and of the export dialog, for a person to
// look at (beside the layout test's).
TEST_F(Sharing, PicturesOfTheMenusAndTheExportDialog) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  const fs::path pictures = ScreenshotFolder();
  for (const char* name : {"FileMenu", "EditMenu"}) {
    auto* menu = menus->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
    ASSERT_NE(menu, nullptr);
    menu->popup(window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_TRUE(menu->grab().save(
        QString::fromStdString((pictures / ("sharing-" + std::string(name) + ".png")).string())));
    menu->hide();
  }
  beforeFileAnswer = [&](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.grab().save(
        QString::fromStdString((pictures / "sharing-export-dialog.png").string())));
  };
  MenuItem("FileExportMenuItem")->trigger();
  EXPECT_TRUE(fs::exists(pictures / "sharing-export-dialog.png"));
}

}  // namespace
}  // namespace halvard::test
