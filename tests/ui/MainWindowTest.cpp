// The main window over the record: what it shows at start, and the events that reach the
// controller through the real widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "GuiFixture.h"
#include "ui/LogView.h"

namespace halvard::test {
namespace {

using Window = GuiTest;

// Roll faces giving Str 7, Dex 8, End 9, Int 10 ("A"), Edu 7, Soc 5.
const std::vector<int> kRoll = {3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3};

// Checks the window before any roll: its fixed size, the header defaults, and that every control
// the record's panel lists exists under its page's frame, with the same name and enabled state.
TEST_F(Window, StartsAsAnEmptyFixedWindowWithEveryControlOfTheRules) {
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Halvard"));
  // The content area is fixed at 600x518; a shown log widens the window beyond 600.
  EXPECT_EQ(window().Content()->size(), QSize(600, 518));
  EXPECT_EQ(window().minimumSize(), window().maximumSize()) << "the window is not resizable";
  EXPECT_EQ(Widget<QComboBox>("HomeTLPopupMenu")->currentText(), QStringLiteral("15"));
  EXPECT_EQ(Widget<QComboBox>("HomeTLPopupMenu")->toolTip(),
            QStringLiteral("Home World Tech Level"));
  EXPECT_EQ(Widget<QLineEdit>("IntText")->toolTip(), QStringLiteral("Intelligence"));
  EXPECT_EQ(Widget<QLineEdit>("SocText")->accessibleName(), QStringLiteral("Social Standing"));
  EXPECT_TRUE(Widget<QRadioButton>("SexRadioButton[0]")->isChecked());
  for (const char* field : {"StrText", "NobilityText", "AgeText", "RankText", "TermText"}) {
    EXPECT_EQ(Widget<QLineEdit>(field)->text(), QString()) << field;
  }
  EXPECT_FALSE(window().PageFrame(state::kServicePage)->isVisible());
  EXPECT_EQ(window().findChild<QStackedWidget*>(QStringLiteral("PagePanel1"))->currentIndex(), 0);
  // Log() stays null until a roll writes the first log line.
  EXPECT_EQ(window().Log(), nullptr) << "the log opens with its first line";

  // The record drives the loop, so a control the record lists without a widget fails by name. The
  // ASSERT stops at the first missing one because the lines after it dereference the widget.
  for (const state::NamedControl& named : record().panel.All()) {
    QWidget* widget = window().Control(named.name);
    ASSERT_NE(widget, nullptr) << named.name;
    EXPECT_EQ(widget->objectName().toStdString(), named.name);
    EXPECT_EQ(widget->isEnabled(), named.control.enabled) << named.name;
    EXPECT_TRUE(window().PageFrame(named.page)->isAncestorOf(widget)) << named.name;
  }
  EXPECT_FALSE(Widget("ServiceButton")->isEnabled());
  EXPECT_TRUE(Widget("GAButton")->isEnabled());
  EXPECT_EQ(Widget<QLabel>("MusterTotalStaticText")->text(), QStringLiteral("8"));
  EXPECT_EQ(Widget<QRadioButton>("ReenlistRadioButton[1]")->text(), QStringLiteral("Muster Out"));
}

TEST_F(Window, RollShowsTheCharacterAndOpensTheLog) {
  Roll(kRoll);
  EXPECT_EQ(Widget<QLineEdit>("StrText")->text(), QStringLiteral("7"));
  EXPECT_EQ(Widget<QLineEdit>("IntText")->text(), QStringLiteral("A"));
  EXPECT_EQ(Widget<QLineEdit>("AgeText")->text(), QStringLiteral("18"));
  EXPECT_TRUE(window().PageFrame(state::kServicePage)->isVisible());
  ASSERT_NE(window().Log(), nullptr);
  EXPECT_TRUE(window().LogShown());
  EXPECT_EQ(MenuItem("ShowLogMenuItem")->text(), QStringLiteral("Hide Log"));
  // The log's first line is the age, "Age=18".
  EXPECT_EQ(window().Log()->textArea()->toPlainText().toStdString().substr(0, 7), "Age=18\n");
  EXPECT_EQ(window().width(), 600 + window().Log()->width()) << "the log opens at the side";

  // A second roll replaces the first character's lines.
  const int lines = window().Log()->textArea()->document()->blockCount();
  Roll(kRoll);
  EXPECT_EQ(window().Log()->textArea()->document()->blockCount(), lines);
}

TEST_F(Window, EnlistmentGoesToTheAcademyPage) {
  Roll(kRoll);
  EXPECT_FALSE(Widget("ServiceButton")->isEnabled());
  Click("ServiceRadioButton[0]");
  EXPECT_TRUE(Widget<QRadioButton>("ServiceRadioButton[0]")->isChecked());
  EXPECT_TRUE(Widget("ServiceButton")->isEnabled());
  // Two sixes are queued for the enlistment roll, which moves the panel to the academy page, index
  // 1 of PagePanel1.
  dice.Queue({6, 6});
  Click("ServiceButton");
  EXPECT_EQ(record().panel.page, state::kMAPage);
  EXPECT_EQ(window().findChild<QStackedWidget*>(QStringLiteral("PagePanel1"))->currentIndex(), 1);
  EXPECT_EQ(Widget<QLineEdit>("ServiceText")->text(), QStringLiteral("Army"));
  EXPECT_TRUE(window().PageFrame(state::kMAPage)->isVisible());
}

TEST_F(Window, AnAcademyChoiceRunsItsStepOnReturn) {
  Roll({6, 6, 4, 4, 4, 5, 5, 5, 5, 5, 4, 4});  // Str C, Soc 8: the academy is offered
  Click("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Click("ServiceButton");
  ASSERT_EQ(record().panel.page, state::kMAPage);
  ASSERT_TRUE(Widget("MARadioButton[0]")->isEnabled());

  Click("MARadioButton[0]");
  EXPECT_TRUE(Widget<QRadioButton>("MARadioButton[0]")->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>("MARadioButton[2]")->isChecked());
  const std::size_t before = record().log.Lines().size();
  // From here the dice are seeded rather than queued, so the admission roll's result is not fixed;
  // the check below accepts either outcome.
  dice.Seed(11);
  // Return anywhere on the window presses the page's Continue.
  Widget("MARadioButton[0]")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_GT(record().log.Lines().size(), before);
  // Passes if the page moved on or the academy choice was disabled after a refusal.
  EXPECT_TRUE(record().panel.page != state::kMAPage || !Widget("MARadioButton[0]")->isEnabled())
      << "admitted (and on to the arm), or refused and the academy closed";
}

TEST_F(Window, AnArmIsRecordedAndTrainingFollows) {
  Roll(kRoll);
  Click("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Click("ServiceButton");
  Click("MARadioButton[2]");
  Click("MAButton");
  ASSERT_EQ(record().panel.page, state::kArmPage);
  // Army was chosen with ServiceRadioButton[0], so the fourth arm stays disabled.
  EXPECT_FALSE(Widget("ArmRadioButton[3]")->isEnabled()) << "Marine is for the Marines";
  EXPECT_FALSE(Widget("ArmButton")->isEnabled());

  Click("ArmRadioButton[2]");
  EXPECT_TRUE(Widget("ArmButton")->isEnabled());
  // With seeded dice, only the recorded arm, the page change and a filled term are checked, not
  // the rolls' values.
  dice.Seed(5);
  Click("ArmButton");
  EXPECT_EQ(Widget<QLineEdit>("ArmText")->text(), QStringLiteral("Infantry"));
  EXPECT_NE(record().panel.page, state::kArmPage);
  EXPECT_NE(Widget<QLineEdit>("TermText")->text(), QString());
}

TEST_F(Window, TabGoesFromTheRollButtonToThePageShownBeforeTheLog) {
  // The log opens with the Roll, before the Arm page is first shown.
  Roll(kRoll);
  ASSERT_TRUE(window().LogShown());
  Click("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Click("ServiceButton");
  Click("MARadioButton[2]");
  Click("MAButton");
  ASSERT_EQ(record().panel.page, state::kArmPage);

  // Focus starts on UPPButton; one Tab must land inside the Arm page's frame, even though that
  // page was first shown after the log opened.
  Widget("UPPButton")->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_TRUE(window().PageFrame(state::kArmPage)->isAncestorOf(Focused()))
      << Focused()->objectName().toStdString();
}

TEST_F(Window, CheckBoxesAndHeaderChoicesReachTheRecord) {
  // The page is set in the record and rendered directly, without playing the career up to it.
  record().panel.page = state::kGAPage;
  window().Render();
  Click("GAEduCheckBox");
  EXPECT_TRUE(record().panel.Item("GAEduCheckBox").selected);
  // Checking GAOffCheckBox clears GAEduCheckBox.
  Click("GAOffCheckBox");
  EXPECT_FALSE(Widget<QCheckBox>("GAEduCheckBox")->isChecked()) << "the two boxes exclude";

  auto* name = Widget<QLineEdit>("NameText");
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("Ada Vorn"));
  EXPECT_EQ(record().header.NameText, "Ada Vorn");

  auto* level = Widget<QComboBox>("HomeTLPopupMenu");
  level->setFocus();
  // One Down step from the starting "15" gives a home tech level of 14 in the record.
  QTest::keyClick(level, Qt::Key_Down);
  EXPECT_EQ(record().header.HomeTL, 14);

  Click("SexRadioButton[1]");
  EXPECT_EQ(record().header.Sex, 1);
  EXPECT_TRUE(Widget<QRadioButton>("SexRadioButton[1]")->isChecked());
}

TEST_F(Window, TheLogShowsTermLinesInBoldAndKeepsItsEndInView) {
  Roll(kRoll);
  // Forty lines overflow the view, so the scroll bar has a range and the scroll-to-end check has
  // something to show.
  for (int i = 0; i < 40; ++i) record().log.AddToLog("Line " + std::to_string(i));
  // SetTerm adds the "Term 1 Assignment 2" line, which is the only bold one.
  record().SetTerm(1, 2);
  window().Render();
  QTextEdit* text = window().Log()->textArea();
  const QTextBlock last = text->document()->lastBlock();
  EXPECT_EQ(last.text(), QStringLiteral("Term 1 Assignment 2"));
  EXPECT_EQ(last.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(last.previous().charFormat().fontWeight(), QFont::Normal);
  // The record's text equals the view's plain text plus one trailing newline.
  EXPECT_EQ(text->toPlainText().toStdString() + "\n", record().log.Text());
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());

  // Hidden, the log keeps its text and takes the lines written meanwhile.
  window().SetLogShown(false);
  record().log.AddToLog("Written while hidden");
  window().Render();
  window().SetLogShown(true);
  EXPECT_EQ(text->document()->lastBlock().text(), QStringLiteral("Written while hidden"));
  EXPECT_EQ(text->toPlainText().toStdString() + "\n", record().log.Text());
}

// Closing the window clears the rolled stats, the log lines and the service page flag in the
// record.
TEST_F(Window, ClosingTheWindowResetsTheStore) {
  Roll(kRoll);
  ASSERT_EQ(record().header.Upp[0], "7");
  window().close();
  EXPECT_EQ(record().header.Upp[0], "");
  EXPECT_TRUE(record().log.Lines().empty());
  EXPECT_FALSE(record().panel.servicePageVisible);
}

// An exception thrown inside Act becomes exactly one message, and the window still handles the
// next roll.
TEST_F(Window, AnErrorInAStepIsShownAndTheWindowGoesOn) {
  window().Act([] { throw std::runtime_error("the dice fell off the table"); });
  ASSERT_EQ(messages.size(), 1u);
  Roll(kRoll);
  EXPECT_EQ(Widget<QLineEdit>("StrText")->text(), QStringLiteral("7"));
}

}  // namespace
}  // namespace halvard::test
