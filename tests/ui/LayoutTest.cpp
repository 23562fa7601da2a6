// Every page, dialog and window at the default fonts (and, run again, at a scale factor of 2):
// no control cut off, outside its panel or over another; and a picture of each in the build
// folder for anyone to look at.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "GuiFixture.h"
#include "career/CascadeSkills.h"
#include "career/SkillList.h"
#include "career/SkillTables.h"
#include "ui/AboutBox.h"
#include "ui/GenerateDialog.h"
#include "ui/LogView.h"
#include "ui/RollDialog.h"
#include "ui/RollsView.h"
#include "ui/SkillBrowser.h"
#include "ui/Widgets.h"

namespace halvard::test {
namespace {

// Falls back to the meta-object's class name when the object name is empty, so every fault line
// still names its widget.
std::string NameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? widget->metaObject()->className()
                                        : widget->objectName().toStdString();
}

// The faults of the layout under the widget: a text that does not fit its control, a control
// outside its parent, two controls over each other.
std::vector<std::string> LayoutFaults(QWidget* root) {
  // Every finding is collected rather than stopping at the first, so a test can report each fault
  // as its own failure.
  std::vector<std::string> faults;
  // Each line holds the widget's name, its geometry in parent coordinates and its size hint, e.g.
  // "X: outside its parent (at 10,20 100x30, wants 120x30)".
  const auto fault = [&faults](const QWidget* widget, const std::string& what) {
    const QRect at = widget->geometry();
    const QSize need = widget->sizeHint();
    faults.push_back(NameOf(widget) + ": " + what + " (at " + std::to_string(at.x()) + "," +
                     std::to_string(at.y()) + " " + std::to_string(at.width()) + "x" +
                     std::to_string(at.height()) + ", wants " + std::to_string(need.width()) + "x" +
                     std::to_string(need.height()) + ")");
  };
  // A std::function so the lambda can call itself. It looks only at direct children and enters
  // only group boxes, stacked widgets and plain QWidget or QFrame containers, so any other
  // composite widget is judged as one control.
  std::function<void(QWidget*)> visit = [&](QWidget* parent) {
    std::vector<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Separate windows are left out, as are children that would not be visible if root were
      // shown, so hidden pages of a stack are not measured.
      if (!child->isWindow() && child->isVisibleTo(root)) children.push_back(child);
    }
    // Each child is compared only with the children after it, so an overlap of two siblings is
    // reported once, under the earlier one's name.
    for (std::size_t i = 0; i < children.size(); ++i) {
      QWidget* child = children[i];
      // Child geometry is in parent coordinates, so it is tested against parent->rect(), which
      // starts at 0,0.
      if (!parent->rect().contains(child->geometry())) fault(child, "outside its parent");
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        if (child->geometry().intersects(children[j]->geometry())) {
          fault(child, "over " + NameOf(children[j]));
        }
      }
      // The size hint is the measure for plain buttons, combo boxes and labels that do not wrap.
      const QSize need = child->sizeHint();
      // The branches are tried in order. QPushButton comes before QAbstractButton because a push
      // button is also an abstract button and must get its own caption test instead of the
      // size-hint test.
      if (auto* label = qobject_cast<QLabel*>(child)) {
        // A label that wraps its lines needs their height at its width.
        const QSize wants =
            label->wordWrap() ? QSize(child->width(), label->heightForWidth(child->width())) : need;
        // A label that shows a pixmap is not checked for cut-off text.
        if (label->pixmap().isNull() &&
            (wants.width() > child->width() || wants.height() > child->height())) {
          fault(child, "text cut off");
        }
      } else if (auto* push = qobject_cast<QPushButton*>(child)) {
        // A push button's natural width has a floor of its own; its caption needs less.
        const QFontMetrics metrics = push->fontMetrics();
        // The mnemonic's '&' is not drawn.
        QString caption = push->text();
        // Each "&x" becomes "x", so "&Quit" is measured as "Quit" and "&&" as a single "&".
        caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        // The caption's advance plus 12 pixels must fit the width, and the font height plus 4 must
        // fit the height; the button's own size hint is not used.
        if (metrics.horizontalAdvance(caption) + 12 > push->width() ||
            metrics.height() + 4 > push->height()) {
          fault(child, "caption cut off");
        }
      } else if (qobject_cast<QAbstractButton*>(child) != nullptr ||
                 qobject_cast<QComboBox*>(child) != nullptr) {
        // Check boxes, radio buttons and combo boxes must be at least as large as their size hint
        // in both directions.
        if (need.width() > child->width() || need.height() > child->height()) {
          fault(child, "caption cut off");
        }
      } else if (auto* field = qobject_cast<QLineEdit*>(child)) {
        // The field's current text is judged by ui::TextFits, the same test the header checks
        // below use.
        if (!ui::TextFits(field, field->text())) fault(child, "text cut off");
      } else if (auto* box = qobject_cast<QGroupBox*>(child)) {
        // The title plus 16 pixels must fit the box's width; the box's contents are then checked
        // as a level of their own.
        if (box->fontMetrics().horizontalAdvance(box->title()) + 16 > box->width()) {
          fault(child, "title cut off");
        }
        visit(child);
      } else if (qobject_cast<QStackedWidget*>(child) != nullptr ||
                 QByteArray(child->metaObject()->className()) == "QWidget" ||
                 QByteArray(child->metaObject()->className()) == "QFrame") {
        visit(child);
      }
    }
  };
  // Root itself is not checked against its own parent; only its descendants are.
  visit(root);
  return faults;
}

// Saves the grabbed image as <name>.png in the screenshot folder. A failed save is a non-fatal
// expectation that carries the path.
void Picture(QWidget* widget, const std::string& name) {
  const std::string file = ScreenshotFolder() + "/" + name + ".png";
  EXPECT_TRUE(widget->grab().save(QString::fromStdString(file))) << file;
}

using Layout = GuiTest;

TEST_F(Layout, EveryPageShowsEveryControlWhole) {
  // At start: the empty panel says what to do.
  for (const std::string& fault : LayoutFaults(window().Content())) ADD_FAILURE() << fault;
  Picture(&window(), "start");
  // Twelve fixed faces make the same character on every run, so the pictures are comparable.
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 6, 6});
  // A roll opens the log, which widens the window; hiding it keeps the page pictures to the panel
  // alone.
  window().SetLogShown(false);
  state::HeaderFields& header = record().header;
  header.NameText = "Ada Vorn";
  header.ServiceText = "Marines";
  header.AgeText = "34";
  header.TermText = "4";

  // The longest texts each header field shows.
  const std::vector<std::pair<std::string, std::vector<std::string>>> longest = {
      {"RankText", {"Command Sergeant Major", "Lieutenant General"}},
      {"NobilityText", {"Viscountess", "Baronetess"}},
      {"ServiceText", {"Marines"}},
      {"ArmText", {"Artillery", "Commando", "Infantry"}},
      {"AgeText", {"66"}},
      {"TermText", {"8"}},
      {"StrText", {"D", "B", "8"}},
  };
  // The pointers follow the order of longest, so index i pairs a field name with the string it
  // writes (Upp[0] goes with StrText). The two vectors must stay in step.
  const std::vector<std::string*> fields = {
      &header.RankText, &header.NobilityText, &header.ServiceText, &header.ArmText,
      &header.AgeText,  &header.TermText,     &header.Upp[0]};
  // Each candidate is written and rendered on its own, so the field is measured holding that exact
  // text.
  for (std::size_t i = 0; i < longest.size(); ++i) {
    for (const std::string& text : longest[i].second) {
      *fields[i] = text;
      window().Render();
      EXPECT_TRUE(ui::TextFits(Widget<QLineEdit>(longest[i].first), QString::fromStdString(text)))
          << longest[i].first << " " << text;
    }
  }
  // The pictures show a coherent character: the rolled title (social standing 12, male).
  header.RankText = "Lieutenant Colonel";
  // The test's last values for these fields; they stay in place for every page picture below.
  header.ArmText = "Artillery";
  header.NobilityText = "Baronet";

  state::PagePanel& panel = record().panel;
  // The MOS column with the longest table of the rules data.
  std::string mos;
  // For each arm, the MOS skills are joined as newline-prefixed lines and the list with the most
  // lines is kept. The comparison is strict, so on a tie the earlier arm wins; an arm with 7
  // skills counts 7 newlines.
  for (const char* arm : {"Artillery", "Cavalry", "Infantry", "Marine", "Support", "Commando"}) {
    std::string text;
    for (const std::string& skill : career::GetMOSSkillSet(record(), arm)) text += "\n" + skill;
    if (std::count(text.begin(), text.end(), '\n') > std::count(mos.begin(), mos.end(), '\n')) {
      mos = text;
    }
  }
  panel.Item("SkillMOSStaticText").text = mos;
  // Pages 0 to 12 are indexed into state::kPageNames, and each picture is named like
  // "page-03-<name>" through %02d.
  for (int page = 0; page < 13; ++page) {
    panel.page = page;
    window().Render();
    // Tags every failure on this page with the page's name.
    SCOPED_TRACE(std::string(state::kPageNames[page]) + " page");
    for (const std::string& fault : LayoutFaults(window().Content())) ADD_FAILURE() << fault;
    // std::snprintf cuts a name longer than 39 characters short rather than writing past the
    // buffer.
    char name[40];
    std::snprintf(name, sizeof name, "page-%02d-%s", page, state::kPageNames[page].data());
    Picture(&window(), name);
  }

  // The Reenlist page's other caption and the log beside the window.
  panel.Option("ReenlistRadioButton", 1).text = "Retire";
  panel.page = state::kReenlistPage;
  window().SetLogShown(true);
  window().Render();
  // A single expectation: a failure here says only that some fault exists, without listing the
  // faults.
  EXPECT_TRUE(LayoutFaults(window().Content()).empty());
  Picture(&window(), "window-with-log");
  // The log window is also captured on its own.
  Picture(window().Log(), "log");

  // The longest outcomes the status line tells, on the pages they happen on.
  const std::vector<std::pair<int, std::vector<std::string>>> outcomes = {
      {state::kServicePage, {"Marines enlistment attempt failed", "Press Roll to start over"}},
      {state::kNAPage, {"Denied admission to Naval Academy", "Denied admission to ROTC"}},
      {state::kMusterPage, {"Forced to muster out"}},
      {state::kFinalPage, {"Character suffered death", "Press Roll to start over"}},
  };
  // Each outcome sets its page and appends its lines through window().Act, so they take the
  // window's step path. The status line must then show some text, and the page must still lay out
  // whole.
  for (const auto& [page, lines] : outcomes) {
    // The init-captures copy the pair's members into the closure.
    window().Act([&, page = page, lines = lines] {
      panel.page = page;
      for (const std::string& line : lines) record().log.AddToLog(line);
    });
    SCOPED_TRACE(lines.front());
    EXPECT_FALSE(window().Status()->text().isEmpty());
    for (const std::string& fault : LayoutFaults(window().Content())) ADD_FAILURE() << fault;
  }
  // Shows the Final page after its death outcome, the last one applied.
  Picture(&window(), "page-12-Final-death");
}

// Each dialog is shown and waited on until exposed, so its layout has run before its geometry is
// checked and pictured.
TEST_F(Layout, TheDialogsAndWindowsShowEveryControlWhole) {
  ui::SelectSkillDialog skill(
      "Gun Combat requires a specific Skill selection",
      career::SkillPickerItems(record(), "Gun Combat"),
      [this](const std::string& name) { return career::GetSkillDescription(record(), name); });
  skill.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&skill));
  for (const std::string& fault : LayoutFaults(&skill)) ADD_FAILURE() << fault;
  Picture(&skill, "select-skill-dialog");

  ui::SelectWeaponDialog weapon(
      {"Assault Rifle", "Cutlass"}, [](const std::string&) { return true; },
      [this](const std::string& name) { return career::GetWeaponDescription(record(), name); });
  weapon.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&weapon));
  for (const std::string& fault : LayoutFaults(&weapon)) ADD_FAILURE() << fault;
  Picture(&weapon, "select-weapon-dialog");

  // Built with 0 and 1, it shows "Version 0.1", the same text the About menu item brings up.
  ui::AboutBox about(0, 1);
  about.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
  for (const std::string& fault : LayoutFaults(&about)) ADD_FAILURE() << fault;
  Picture(&about, "about-box");

  ui::SkillBrowser browser(
      [this] { return career::GetAllSkills(record()); },
      [this](const std::string& name) { return career::GetSkillDescription(record(), name); });
  browser.show();
  // Refill fills the list after the show; selecting row 4 fills the description pane, so the
  // picture shows both.
  browser.Refill();
  browser.list()->setCurrentRow(4);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&browser));
  for (const std::string& fault : LayoutFaults(&browser)) ADD_FAILURE() << fault;
  Picture(&browser, "skill-browser");

  ui::RollDialog roll({"Survival, Infantry, Raid",
                       2,
                       {{1, "specialty skill 2"}, {-1, "an example of a long reason"}},
                       5});
  roll.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&roll));
  // The text goes in through real key events, so whatever the faces field shows for that input is
  // part of the layout that is checked.
  QTest::keyClicks(roll.facesField(), QStringLiteral("4x"));
  for (const std::string& fault : LayoutFaults(&roll)) ADD_FAILURE() << fault;
  Picture(&roll, "roll-dialog");
}

TEST_F(Layout, TheRollsPanelStandsBesideTheLog) {
  Roll({3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3});
  Click("ServiceRadioButton[0]");
  // Faces queued before the click are used by the enlistment roll, so the service attempt has a
  // fixed result.
  dice.Queue({1, 1});
  Click("ServiceButton");
  window().SetRollsShown(true);
  ASSERT_TRUE(window().RollsShown());
  EXPECT_TRUE(window().LogShown());
  for (const std::string& fault : LayoutFaults(window().Rolls())) ADD_FAILURE() << fault;
  // The rolls panel's left edge must lie at or to the right of the log's right edge; touching is
  // allowed.
  EXPECT_GE(window().Rolls()->x(), window().Log()->x() + window().Log()->width());
  Picture(&window(), "window-rolls");
}

TEST_F(Layout, TheGenerateDialogAndItsRosterShowEveryControlWhole) {
  // The dialog is given the temporary folder, so the names file it reads has to be there.
  std::filesystem::copy_file(BuiltResources() / "names.txt", folder.path() / "names.txt");
  ui::GenerateDialog dialog(folder.path());
  dialog.findChild<QLineEdit*>(QStringLiteral("FolderEdit"))
      ->setText(QString::fromStdString((folder.path() / "Squad").string()));
  // 4294967295 is 2^32 − 1, so the field is laid out holding a ten-digit seed.
  dialog.findChild<QLineEdit*>(QStringLiteral("SeedEdit"))->setText(QStringLiteral("4294967295"));
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (const std::string& fault : LayoutFaults(&dialog)) ADD_FAILURE() << fault;
  Picture(&dialog, "generate-dialog");

  dialog.Generate();
  // Generation runs while Running() is true. qWaitFor pumps events for up to 60000 ms, and the
  // ASSERT stops the test on a timeout because the roster checks need a finished run.
  ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Running(); }, 60000));
  // The finished run reports ten characters made.
  EXPECT_EQ(dialog.Summary().made, 10);
  for (const std::string& fault : LayoutFaults(&dialog)) ADD_FAILURE() << fault;
  Picture(&dialog, "generate-roster");
}

}  // namespace
}  // namespace halvard::test
