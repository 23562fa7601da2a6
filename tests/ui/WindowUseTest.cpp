// The window as a person uses it: where the focus goes after a step, what Return presses, and the
// question before a changed character is thrown away.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <map>

#include "GuiFixture.h"
#include "career/SkillTables.h"
#include "state/StoreValues.h"
#include "ui/LogView.h"

namespace halvard::test {
namespace {

using Keep = ui::MainWindow::KeepAnswer;

// Roll faces giving Str 7, Dex 8, End 9, Int 10, Edu 7, Soc 5: the Army takes him on any dice.
const std::vector<int> kRoll = {3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3};
// Every characteristic 2: both services refuse him on low dice.
const std::vector<int> kWeak = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

class Use : public GuiTest {
 protected:
  void Choose(const std::string& option);
  void ExpectFocusOnPage(const char* when);
  void TypeName(const char* name);
  void PlayToTheEnd(bool alive);
};

// Chooses an option of the page as a user would: the focus on it, then Space.
void Use::Choose(const std::string& option) {
  QWidget* widget = Widget(option);
  ASSERT_NE(widget, nullptr);
  widget->setFocus();
  Key(Qt::Key_Space);
}

// The focus is on the page shown (or on Roll when the page offers nothing), never in a text
// field: a letter typed next leaves the name as it was.
void Use::ExpectFocusOnPage(const char* when) {
  QWidget* focus = Focused();
  ASSERT_NE(focus, nullptr) << when;
  EXPECT_EQ(qobject_cast<QLineEdit*>(focus), nullptr)
      << when << ": focus in " << focus->objectName().toStdString();
  const bool onPage = window().PageFrame(record().panel.page)->isAncestorOf(focus);
  EXPECT_TRUE(onPage || focus == Widget("UPPButton"))
      << when << ": focus on " << focus->objectName().toStdString();
  EXPECT_TRUE(focus->isEnabled() && focus->isVisible()) << when;
  const std::string name = record().header.NameText;
  Key(Qt::Key_X);
  EXPECT_EQ(record().header.NameText, name) << when;
}

void Use::TypeName(const char* name) {
  auto* field = Widget<QLineEdit>("NameText");
  field->setFocus();
  QTest::keyClicks(field, QString::fromUtf8(name));
}

TEST_F(Use, AfterEveryStepTheFocusIsOnThePageShownNeverInTheName) {
  // Both services refuse: the Army option is disabled under the focus, then the page goes.
  Roll(kWeak);
  TypeName("Ada Vorn");
  Choose("ServiceRadioButton[0]");
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  ASSERT_FALSE(record().panel.Option("ServiceRadioButton", 0).enabled);
  ExpectFocusOnPage("Army refused");
  EXPECT_EQ(Focused(), Widget("ServiceRadioButton[1]")) << "the option the refusal selected";
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  ASSERT_FALSE(record().panel.servicePageVisible);
  ExpectFocusOnPage("both refused");
  EXPECT_EQ(Focused(), Widget("UPPButton"));

  // Enlisted: the academy page comes up, and then the arm page.
  Roll(kRoll);
  Choose("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Key(Qt::Key_Return);
  ASSERT_EQ(record().panel.page, state::kMAPage);
  ExpectFocusOnPage("the academy page");
  Choose("MARadioButton[2]");
  Key(Qt::Key_Return);
  ASSERT_EQ(record().panel.page, state::kArmPage);
  ExpectFocusOnPage("the arm page");
  EXPECT_EQ(Focused(), Widget("ArmRadioButton[0]")) << "the first arm offered";

  // Academy and college denied: each option greys out under the focus.
  Roll({6, 6, 4, 4, 4, 5, 5, 5, 1, 1, 4, 4});  // Str C, Edu 2, Soc 8: the academy is offered
  Choose("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Key(Qt::Key_Return);
  ASSERT_TRUE(record().panel.Option("MARadioButton", 0).enabled);
  Choose("MARadioButton[0]");
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  ASSERT_FALSE(record().panel.Option("MARadioButton", 0).enabled) << "the academy denied";
  ExpectFocusOnPage("the academy denied");
}

TEST_F(Use, ReturnAndSpaceOnAFocusedButtonPressThatButton) {
  struct Case {
    const char* name;
    Qt::Key key;
  };
  for (const Case& c : {Case{"Return", Qt::Key_Return}, Case{"Space", Qt::Key_Space}}) {
    SCOPED_TRACE(c.name);
    Roll(kRoll);
    Click("ServiceRadioButton[0]");
    ASSERT_TRUE(Widget("ServiceButton")->isEnabled());
    Widget("UPPButton")->setFocus();
    // Every characteristic 12 on the new roll; the Army's dice would be 6 and 6.
    dice.Queue({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    Key(c.key);
    EXPECT_EQ(record().panel.page, state::kServicePage) << "no enlistment";
    EXPECT_EQ(record().header.Upp[0], "C") << "a new roll";
    EXPECT_TRUE(record().header.ServiceText.empty());
  }
  // Elsewhere Return is the page's Continue.
  Choose("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Key(Qt::Key_Return);
  EXPECT_EQ(record().panel.page, state::kMAPage);
}

TEST_F(Use, EachOptionGroupIsOneTabStopWhereArrowsChoose) {
  Roll(kRoll);
  Click("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Click("ServiceButton");
  Choose("MARadioButton[2]");
  Key(Qt::Key_Return);
  ASSERT_EQ(record().panel.page, state::kArmPage);

  // Once round the window with Tab: every stop shown, each group of options once.
  std::map<std::string, int> stops;
  QWidget* roll = Widget("UPPButton");
  roll->setFocus();
  bool logReached = false;
  for (int i = 0; i < 60; ++i) {
    Key(Qt::Key_Tab);
    QWidget* focus = Focused();
    if (focus == roll) break;
    EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
    const std::string name = focus->objectName().toStdString();
    ++stops[name.substr(0, name.find('['))];
    if (focus == window().Log()->textArea()) logReached = true;
  }
  EXPECT_EQ(stops["ArmRadioButton"], 1);
  EXPECT_EQ(stops["SexRadioButton"], 1);
  EXPECT_EQ(stops["UPPButton"], 0) << "Tab goes round to the Roll button";
  EXPECT_TRUE(logReached);

  // The arrows choose among the enabled arms, skipping the Marines' own.
  ASSERT_TRUE(TabTo(Widget("ArmRadioButton[0]")));
  Key(Qt::Key_Right);
  EXPECT_EQ(record().panel.Selected("ArmRadioButton"), 1);
  EXPECT_EQ(Focused(), Widget("ArmRadioButton[1]"));
  EXPECT_TRUE(Widget("ArmButton")->isEnabled());
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(record().panel.Selected("ArmRadioButton"), 4) << "Marine (3) is not offered";
  Key(Qt::Key_Left);
  EXPECT_EQ(record().panel.Selected("ArmRadioButton"), 2);
  // The group's Tab stop is now the chosen arm.
  Widget("UPPButton")->setFocus();
  ASSERT_TRUE(TabTo(Widget("ArmButton")));
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Widget("ArmRadioButton[2]"));

  // The log's text shows that it has the focus.
  QTextEdit* log = window().Log()->textArea();
  log->clearFocus();
  const QImage unfocused = window().Log()->grab().toImage();
  ASSERT_TRUE(TabTo(log));
  const QPixmap focused = window().Log()->grab();
  EXPECT_NE(focused.toImage(), unfocused) << "no sign of the focus";
  focused.save(QString::fromStdString(ScreenshotFolder() + "/log-focused.png"));
}

TEST_F(Use, AnAideWhosePostEndedATermGoesFromTheArmPageToTheAidePage) {
  // An Army academy graduate with honors (Str 10, Dex 7, End 7, Int 9, Edu 8, Soc 6).
  Roll({5, 5, 3, 4, 3, 4, 4, 5, 4, 4, 3, 3});
  Click("ServiceRadioButton[0]");
  dice.Queue({1, 1});
  Click("ServiceButton");
  Click("MARadioButton[0]");
  dice.Queue({4, 4, 3, 4, 4, 4, 3, 1, 1, 1, 1, 1, 1});
  Click("MAButton");
  Click("ArmRadioButton[2]");
  Click("ArmButton");
  // Commando School in year 1: a second arm.
  Click("HonorsRadioButton[1]");
  dice.Queue({1, 1, 1, 1, 1, 1, 1, 1});
  Click("HonorsButton");
  // Staff College twice, then the general officer's aide in year 4.
  for (const std::vector<int>& year :
       {std::vector<int>{6, 5, 1, 1, 1}, {6, 5, 1, 1, 1}, {6, 6, 5}}) {
    ASSERT_EQ(record().panel.page, state::kGAPage);
    dice.Queue(year);
    Click("GAButton");
  }
  ASSERT_EQ(record().panel.page, state::kReenlistPage);
  ASSERT_TRUE(record().work.Aide);
  Click("ReenlistRadioButton[0]");
  dice.Queue({4, 4});
  Click("ReenlistButton");
  ASSERT_EQ(record().panel.page, state::kArmPage) << "two arms to choose from";
  Click("ArmRadioButton[5]");
  Click("ArmButton");
  EXPECT_EQ(record().panel.page, state::kAidePage);
  ExpectFocusOnPage("the aide page");
  Click("AideRadioButton[6]");
  Click("AideButton");
  EXPECT_EQ(record().log.Lines().end()[-4].text, "Assigned to Recruiting");
  EXPECT_EQ(record().panel.page, state::kGAPage);
}

TEST_F(Use, TheStatusLineTellsWhatAStepCameToAndWhatToDoNext) {
  const auto status = [this] {
    EXPECT_TRUE(window().Status()->isVisible());
    return window().Status()->text().toStdString();
  };
  EXPECT_EQ(status(), "Press Roll to make a character.");

  Roll(kWeak);
  EXPECT_EQ(status(), "");
  Choose("ServiceRadioButton[0]");
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  EXPECT_EQ(status(), "Army enlistment attempt failed.");
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  EXPECT_EQ(status(), "Marines enlistment attempt failed. Press Roll to start over.");

  Roll({6, 6, 4, 4, 4, 5, 5, 5, 1, 1, 4, 4});
  EXPECT_EQ(status(), "") << "a new character starts with a clean line";
  Choose("ServiceRadioButton[0]");
  dice.Queue({6, 6});
  Key(Qt::Key_Return);
  EXPECT_EQ(status(), "") << "nothing of note on enlisting";
  Choose("MARadioButton[0]");
  dice.Queue({1, 1});
  Key(Qt::Key_Return);
  EXPECT_EQ(status(), "Denied admission to Military Academy.");

  dice.Seed(3);
  PlayToTheEnd(true);
  EXPECT_EQ(status(), "Finished: save the character (Ctrl+S) or print it (Ctrl+P).");
  EXPECT_EQ(
      window().PageFrame(state::kFinalPage)->findChild<QLabel*>(QStringLiteral("StatusStaticText")),
      window().Status());

  // A dead character's file opened after a shorter log: the lines read are no step's outcome,
  // however long the log before.
  Roll(kWeak);
  ASSERT_LT(record().log.Lines().size(), 11U);
  answerFile = HALVARD_EXPORT_FIXTURES "/enlisted-death.vch1";
  MenuItem("FileOpenMenuItem")->trigger();
  ASSERT_FALSE(workspace->controller().FinishedAlive()) << "opened dead";
  EXPECT_EQ(status(), "");
}

TEST_F(Use, ALongNameShowsFromItsStartAndTheLogKeepsTheWindowOnTheScreen) {
  // A name longer than its field, saved and opened again.
  Roll(kRoll);
  const std::string name = "Adalbert Wilhelmina Vornholt-Castellane of the Outer Reach";
  TypeName(name.c_str());
  answerFile = (folder.path() / "long.vch1").string();
  MenuItem("FileSaveMenuItem")->trigger();
  auto* field = Widget<QLineEdit>("NameText");
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  ASSERT_EQ(record().header.NameText, "");
  MenuItem("FileOpenMenuItem")->trigger();
  ASSERT_EQ(field->text().toStdString(), name);
  EXPECT_EQ(field->cursorPosition(), 0) << "the name shows its end";

  // The log opening near the screen's right edge moves the window in.
  window().SetLogShown(false);
  const QRect area = window().screen()->availableGeometry();
  window().move(area.right() - window().frameGeometry().width() - 10, area.top() + 20);
  QTest::qWait(10);
  window().SetLogShown(true);
  EXPECT_TRUE(area.contains(window().frameGeometry()));
}

TEST_F(Use, ViewOpensByItsMnemonicAndItsSwitchesHaveShortcutsOfTheirOwn) {
  QTest::keyClick(&window(), Qt::Key_V, Qt::AltModifier);
  auto* view = menus->menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 500)) << "Alt+V";
  view->close();

  // Each shortcut once in the menus; none of the View switches taken by a text field.
  std::map<QString, QString> taken;
  for (QAction* action : menus->menuBar()->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    const QString keys = action->shortcut().toString();
    EXPECT_TRUE(taken.emplace(keys, action->objectName()).second)
        << keys.toStdString() << " twice: " << action->objectName().toStdString();
  }
  for (const char* name : {"ShowLogMenuItem", "ShowSkillsMenuItem"}) {
    const QKeySequence keys = MenuItem(name)->shortcut();
    EXPECT_FALSE(keys.isEmpty()) << name;
    for (auto standard : {QKeySequence::DeleteEndOfLine, QKeySequence::DeleteStartOfWord,
                          QKeySequence::DeleteEndOfWord, QKeySequence::MoveToStartOfLine,
                          QKeySequence::MoveToEndOfLine, QKeySequence::Deselect, QKeySequence::Redo,
                          QKeySequence::SelectAll}) {
      EXPECT_FALSE(QKeySequence::keyBindings(standard).contains(keys)) << name;
    }
  }

  // The switches work from the name field.
  Roll(kRoll);
  Widget("NameText")->setFocus();
  ASSERT_TRUE(window().LogShown());
  QTest::keySequence(&window(), MenuItem("ShowLogMenuItem")->shortcut());
  EXPECT_FALSE(window().LogShown());
  QTest::keySequence(&window(), MenuItem("ShowLogMenuItem")->shortcut());
  EXPECT_TRUE(window().LogShown());
  QTest::keySequence(&window(), MenuItem("ShowSkillsMenuItem")->shortcut());
  ASSERT_NE(menus->skillBrowser(), nullptr);
  EXPECT_TRUE(menus->skillBrowser()->isVisible());
  EXPECT_EQ(MenuItem("ShowSkillsMenuItem")->text(), QStringLiteral("Hide Skills"));
}

// Qt's messages while a test runs.
QStringList qtMessages;

TEST_F(Use, PageSetupWarnsOfNoPrinterThatWritesPdf) {
  qtMessages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { qtMessages << text; });
  MenuItem("FilePageSetupMenuItem")->trigger();
  qInstallMessageHandler(previous);
  // (The offscreen platform's own notes may come; the dialog's warning must not.)
  EXPECT_FALSE(qtMessages.join(u'\n').contains(QStringLiteral("non-native")))
      << qtMessages.join(u'\n').toStdString();
}

// Plays on with seeded dice, always the first option offered, until the final page; a dead or
// refused character rolls again when `alive` is asked for.
void Use::PlayToTheEnd(bool alive) {
  sequence::Controller& controller = workspace->controller();
  const state::PagePanel& panel = record().panel;
  for (int step = 0; step < 5000; ++step) {
    if (panel.page == state::kFinalPage && (!alive || controller.FinishedAlive())) return;
    if (!panel.servicePageVisible || panel.page == state::kFinalPage) {
      window().Act([&] { controller.UPPButton_Action(); });
      continue;
    }
    for (const state::NamedControl& named : panel.All()) {
      if (named.page == panel.page && named.kind == state::ControlKind::kOption &&
          named.control.enabled) {
        window().Act([&] { controller.ChooseOption(named.group, named.index); });
        break;
      }
    }
    for (const state::NamedControl& named : panel.All()) {
      if (named.page == panel.page && named.kind == state::ControlKind::kButton) {
        window().Act([&] { controller.Continue(named.name); });
        break;
      }
    }
  }
  FAIL() << "no end reached";
}

TEST_F(Use, QuitAndCloseAskBeforeAChangedCharacterIsLost) {
  // Nothing rolled: nothing to ask.
  window().close();
  EXPECT_EQ(keepQuestions, 0);
  window().show();

  struct Case {
    const char* name;
    Keep answer;
    bool fileChosen;
    bool closed;
  };
  const Case cases[] = {
      {"Cancel keeps the window and the character", Keep::kCancel, false, false},
      {"Discard closes", Keep::kDiscard, false, true},
      {"Save closes once the file is written", Keep::kSave, true, true},
      {"a save cancelled in its dialog keeps the window", Keep::kSave, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().show();
    Roll(kRoll);
    TypeName("Ada Vorn");
    keepQuestions = 0;
    keepAnswer = c.answer;
    const std::string path = (folder.path() / ("kept" + std::to_string(n++) + ".vch1")).string();
    answerFile = c.fileChosen ? path : "";
    MenuItem("FileQuit")->trigger();
    EXPECT_EQ(keepQuestions, 1);
    EXPECT_EQ(window().isVisible(), !c.closed);
    // The store is reset at quit, and only then.
    EXPECT_EQ(record().header.Upp[0], c.closed ? "" : "7");
    EXPECT_EQ(std::filesystem::exists(path), c.fileChosen);
  }

  // Saved, then closed: nothing to ask; a name typed after the save asks again.
  window().show();
  Roll(kRoll);
  answerFile = (folder.path() / "saved.vch1").string();
  MenuItem("FileSaveMenuItem")->trigger();
  keepQuestions = 0;
  keepAnswer = Keep::kCancel;
  window().close();
  EXPECT_EQ(keepQuestions, 0);
  EXPECT_FALSE(window().isVisible());

  window().show();
  dialogs.clear();
  menus->OpenDocument(QString::fromStdString(answerFile));
  ASSERT_EQ(record().panel.page, state::kFinalPage);
  window().close();
  EXPECT_EQ(keepQuestions, 0) << "a character just opened is not changed";
  window().show();
  menus->OpenDocument(QString::fromStdString(answerFile));
  TypeName(" Jr");
  window().close();
  EXPECT_EQ(keepQuestions, 1);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(Use, OpenAndRollAskOnlyWhenAFinishedCharacterWouldBeLost) {
  // Open asks first; Cancel leaves the character and shows no file dialog.
  Roll(kRoll);
  keepAnswer = Keep::kCancel;
  MenuItem("FileOpenMenuItem")->trigger();
  EXPECT_EQ(keepQuestions, 1);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(record().header.Upp[0], "7");

  // A roll in the middle of a career is how a player starts over: no question.
  keepQuestions = 0;
  Roll(kRoll);
  EXPECT_EQ(keepQuestions, 0);

  // A dead character is not offered for saving either.
  dice.Seed(3);
  PlayToTheEnd(false);
  const bool died = !workspace->controller().FinishedAlive();
  keepQuestions = 0;
  Roll(kRoll);
  EXPECT_EQ(keepQuestions, died ? 0 : 1);

  // A character who mustered out alive is: Cancel keeps him on the final page.
  dice.Seed(3);
  PlayToTheEnd(true);
  keepQuestions = 0;
  Roll(kRoll);
  EXPECT_EQ(keepQuestions, 1);
  EXPECT_EQ(record().panel.page, state::kFinalPage);
  keepAnswer = Keep::kDiscard;
  Roll(kRoll);
  EXPECT_EQ(keepQuestions, 2);
  EXPECT_EQ(record().panel.page, state::kServicePage);
}

TEST_F(Use, TheSkillPageColumnsShowWholeWhatEachRollGives) {
  Roll(kRoll);
  record().header.ArmText = "Infantry";
  window().Act([this] { workspace->controller().ShowPage(state::kSkillPage); });
  ASSERT_EQ(record().panel.page, state::kSkillPage);

  // The MOS column takes the arm's table when the page is shown: every line of it in view.
  auto* mos = Widget<QLabel>("SkillMOSStaticText");
  ASSERT_EQ(career::GetMOSSkillSet(record(), "Infantry").size(), 7u);
  EXPECT_EQ(mos->text().count(u'\n'), 7);
  EXPECT_GE(mos->height(), mos->sizeHint().height()) << "the column is cut off";
  EXPECT_TRUE(mos->parentWidget()->rect().contains(mos->geometry()));

  // Line n of a column is what roll n on its table gives; rolls past 6 take a rank's modifier.
  struct Column {
    const char* label;
    const char* category;
    int rank;  // an officer's rank, 0 for none
  };
  const Column columns[] = {
      {"SkillArmStaticText", "Army", 0},      {"SkillArmStaticText", "Army", 7},
      {"SkillMarStaticText", "Marine", 7},    {"SkillNCOStaticText", "NCO", 0},
      {"SkillCmdStaticText", "Command", 7},   {"SkillStaffStaticText", "Staff", 7},
      {"SkillShpStaticText", "Shipboard", 0},
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(std::string(c.category) + " rank " + std::to_string(c.rank));
    state::SetFlag(record(), "Officer", c.rank > 0);
    state::SetCharacteristic(record(), "Rank", c.rank);
    const bool service = c.category == std::string("Army") || c.category == std::string("Marine");
    const int dm = c.rank == 0 ? 0 : service ? 3 : 2;  // a general officer's modifier
    auto* label = Widget<QLabel>(c.label);
    const QStringList lines = label->text().split(u'\n');
    EXPECT_GE(label->height(), label->sizeHint().height());
    for (int die = 1; die <= 6; ++die) {
      const int roll = die + dm;
      if (roll >= lines.size()) continue;
      dice.Queue({die});
      const std::string skill = career::GetSkillTableSkill(record(), c.category);
      EXPECT_EQ(lines[roll].toStdString(), career::SkillColumnName(skill)) << "roll " << roll;
    }
  }
  // The Army's roll 7 is the Gun Combat choice, and the column says so.
  EXPECT_EQ(Widget<QLabel>("SkillArmStaticText")->text().split(u'\n').value(7),
            QStringLiteral("Gun Cmbt"));
}

}  // namespace
}  // namespace halvard::test
