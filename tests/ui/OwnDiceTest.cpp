// The user's own dice: every roll asked in a window-modal dialog, typed die by die, with its
// refusals; the setting kept between runs; the Rolls panel beside the log.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "GuiFixture.h"
#include "ui/RollDialog.h"
#include "ui/RollsView.h"

namespace halvard::test {
namespace {

using OwnDice = GuiTest;

QString Text(QWidget& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
  return label == nullptr ? QString() : label->text();
}

TEST_F(OwnDice, PlaysFromRollToTheArmPageTypingEveryDie) {
  QAction* own = MenuItem("RollMyOwnDiceMenuItem");
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->isCheckable());
  own->trigger();
  EXPECT_TRUE(QSettings().value(QLatin1String(app::MenuCommands::kOwnDiceKey)).toBool());

  // Str 7, Dex 7, End 7, Int 9, Edu 8, Soc 6; the Army on 1+1 +1 (Dex 6+) +2 (End 5+) = 5.
  // The scripted dice hold nothing: a roll the program made would fail the step.
  typedFaces = {"34", "34", "34", "45", "44", "33"};
  Click("UPPButton");
  EXPECT_EQ(record().header.Upp[state::HeaderFields::Int], "9");
  Click("ServiceRadioButton[0]");
  typedFaces = {"11"};
  Click("ServiceButton");
  Click("MARadioButton[2]");
  Click("MAButton");
  ASSERT_EQ(record().panel.page, state::kArmPage);
  EXPECT_TRUE(typedFaces.empty());
  EXPECT_EQ(rollsAsked,
            (std::vector<std::string>{"Strength", "Dexterity", "Endurance", "Intelligence",
                                      "Education", "Social", "Army enlistment"}));

  const auto& entries = record().rolls.Entries();
  ASSERT_EQ(entries.size(), 7U);
  for (const store::RollEntry& entry : entries) EXPECT_TRUE(entry.own) << entry.request.purpose;
  EXPECT_EQ(store::RollLine(entries.back()),
            "Army enlistment: 1+1 +1 (Dexterity 6+) +2 (Endurance 5+) = 5 vs 5 -> success "
            "(own dice)");

  // The Rolls panel shows the journal, a line a roll, at its end.
  MenuItem("ShowRollsMenuItem")->trigger();
  ASSERT_TRUE(window().RollsShown());
  EXPECT_EQ(MenuItem("ShowRollsMenuItem")->text(), QStringLiteral("Hide Rolls"));
  QPlainTextEdit* text = window().Rolls()->textArea();
  EXPECT_EQ(text->document()->blockCount(), 7);
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Strength: 3+4 = 7 (own dice)\n")));
  QScrollBar* bar = text->verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());

  own->trigger();
  EXPECT_FALSE(QSettings().value(QLatin1String(app::MenuCommands::kOwnDiceKey)).toBool());
}

TEST_F(OwnDice, TheSettingIsReadAtStart) {
  EXPECT_FALSE(MenuItem("RollMyOwnDiceMenuItem")->isChecked());
  EXPECT_FALSE(workspace->dice().Asking());
  QSettings().setValue(QLatin1String(app::MenuCommands::kOwnDiceKey), true);
  app::MenuCommands next(*workspace, 0, 1);
  EXPECT_TRUE(next.Item(QStringLiteral("RollMyOwnDiceMenuItem"))->isChecked());
  EXPECT_TRUE(workspace->dice().Asking());
  QSettings().remove(QLatin1String(app::MenuCommands::kOwnDiceKey));
}

TEST_F(OwnDice, TheRollsPanelFollowsNewRollsAndSaysWhenThereAreNone) {
  window().SetRollsShown(true);
  QPlainTextEdit* text = window().Rolls()->textArea();
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("No rolls yet")));
  Roll({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(text->document()->blockCount(), 6);
  // A new roll starts the journal again: six lines, not twelve.
  Roll({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  EXPECT_EQ(text->document()->blockCount(), 6);
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Strength: 2+2 = 4")));
  // The close box hides it and the menu says so.
  QTest::mouseClick(window().Rolls()->findChild<QWidget*>(QStringLiteral("RollsCloseBox")),
                    Qt::LeftButton);
  EXPECT_FALSE(window().RollsShown());
  EXPECT_EQ(MenuItem("ShowRollsMenuItem")->text(), QStringLiteral("Show Rolls"));
  // A character without a journal (as one opened from a file has) is said to have none kept.
  record().rolls.Clear();
  window().SetRollsShown(true);
  EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("This character was opened")));
}

TEST(RollDialogTest, RefusesAnythingButOneFaceADieAndWaitsForEveryFace) {
  store::RollRequest request("Survival, Infantry, Raid", 2, {{1, "specialty skill 2"}}, 5);
  ui::RollDialog dialog(request);
  dialog.show();
  EXPECT_EQ(Text(dialog, "RollPurposeText"), QStringLiteral("Survival, Infantry, Raid"));
  EXPECT_EQ(Text(dialog, "RollDiceText"), QStringLiteral("2 dice"));
  EXPECT_EQ(Text(dialog, "RollModifiersText"), QStringLiteral("+1 specialty skill 2"));
  EXPECT_EQ(Text(dialog, "RollTargetText"), QStringLiteral("5 or more"));
  QLineEdit* faces = dialog.facesField();

  struct Case {
    const char* typed;
    const char* kept;
    const char* problem;  // the start of the reason; empty for none
  };
  const Case cases[] = {
      {"7", "", "Refused \"7\": a die shows 1 to 6"},
      {"0", "", "Refused \"0\": a die shows 1 to 6"},
      {"x", "", "Refused \"x\": only the digits 1 to 6"},
      {" ", "", "Refused a space"},
      {"-", "", "Refused \"-\""},
      {"3", "3", ""},
      {"456", "45", "Refused: 2 dice, 2 faces"},
  };
  for (const Case& c : cases) {
    faces->clear();
    QTest::keyClicks(faces, QString::fromLatin1(c.typed));
    EXPECT_EQ(faces->text(), QString::fromLatin1(c.kept)) << c.typed;
    if (*c.problem == '\0') {
      EXPECT_TRUE(dialog.problem()->text().isEmpty()) << c.typed;
    } else {
      EXPECT_TRUE(dialog.problem()->text().startsWith(QString::fromLatin1(c.problem)))
          << c.typed << ": " << dialog.problem()->text().toStdString();
    }
  }

  // Return with a face missing is refused; Escape does not close it.
  faces->clear();
  QTest::keyClicks(faces, QStringLiteral("4"));
  QTest::keyClick(faces, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.problem()->text(), QStringLiteral("One more face is needed."));
  QTest::keyClick(faces, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());

  QTest::keyClicks(faces, QStringLiteral("4"));
  EXPECT_EQ(Text(dialog, "RollTotalText"), QStringLiteral("9, reaches the target"));
  QTest::keyClick(faces, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Faces(), (std::vector<int>{4, 4}));
}

}  // namespace
}  // namespace halvard::test
