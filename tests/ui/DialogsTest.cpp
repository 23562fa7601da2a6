// The skill and weapon choices asked through their dialogs, answered with the keyboard.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "GuiFixture.h"
#include "career/CascadeSkills.h"
#include "state/CareerLists.h"

namespace halvard::test {
namespace {

using Dialogs = GuiTest;

// The fixture calls answerSkill when the skill dialog opens; the lambda reads the dialog, moves
// the selection with the keyboard, and only then presses Return.
TEST_F(Dialogs, ASkillChoiceIsAnsweredInItsDialog) {
  std::string caption, description, shownLog;
  bool windowModal = false;
  answerSkill = [&](ui::SelectSkillDialog& dialog) {
    caption = dialog.findChild<QLabel*>(QStringLiteral("SkillsStaticText"))->text().toStdString();
    windowModal = dialog.windowModality() == Qt::WindowModal && dialog.parentWidget() == &window();
    // The first item is selected and described; the keyboard moves to "Combat Rifleman".
    EXPECT_EQ(dialog.menu()->currentIndex(), 0);
    // The bound on count stops the loop at the last item should Combat Rifleman be missing.
    while (dialog.menu()->currentText() != QStringLiteral("Combat Rifleman") &&
           dialog.menu()->currentIndex() + 1 < dialog.menu()->count()) {
      QTest::keyClick(dialog.menu(), Qt::Key_Down);
    }
    description = dialog.description()->toPlainText().toStdString();
    // Escape must leave the dialog open, so Return on Select is the only way to close it.
    Key(Qt::Key_Escape);  // no way out but "Select"
    EXPECT_TRUE(dialog.isVisible());
    Key(Qt::Key_Return);
  };
  record().log.AddToLog("Before the choice");
  // Act runs the award through the window, which the modality check expects as the dialog's
  // parent.
  window().Act([&] { career::ChooseAndAward(record(), "Gun Combat", true); });

  EXPECT_EQ(skillDialogs, 1);
  EXPECT_EQ(caption, "Gun Combat requires a specific Skill selection");
  EXPECT_TRUE(windowModal);
  EXPECT_EQ(description, career::GetSkillDescription(record(), "Combat Rifleman"));
  EXPECT_FALSE(description.empty());
  const auto& lines = record().log.Lines();
  ASSERT_GE(lines.size(), 5u);
  // Awarding the chosen rifleman skill leaves Rifle +1 five lines from the end and Gauss Rifle +1
  // as the last line.
  EXPECT_EQ(lines[lines.size() - 5].text, "Rifle +1");
  EXPECT_EQ(lines.back().text, "Gauss Rifle +1");
}

TEST_F(Dialogs, AWeaponChoiceWaitsForAnOptionAndOffersARaiseOnlyForAWeaponHeld) {
  // Holding a Cutlass is what allows option 1 to be enabled for it.
  state::AddBenefit(record(), "Cutlass");
  bool selectAtFirst = true, raiseForFirst = true, raiseForHeld = false;
  std::string description;
  answerWeapon = [&](ui::SelectWeaponDialog& dialog) {
    selectAtFirst = dialog.selectButton()->isEnabled();
    raiseForFirst = dialog.option(1)->isEnabled();
    QTest::keyClick(dialog.menu(), Qt::Key_Down);  // the second weapon: "Cutlass", held
    raiseForHeld = dialog.option(1)->isEnabled();
    description = dialog.description()->toPlainText().toStdString();
    // TabTo moves focus to option 1 and Space checks it, which must enable Select.
    EXPECT_TRUE(TabTo(dialog.option(1)));
    Key(Qt::Key_Space);
    EXPECT_TRUE(dialog.selectButton()->isEnabled());
    Key(Qt::Key_Return);
  };
  window().Act([&] { career::DoWeaponChoice(record(), {"Dagger", "Cutlass"}); });

  EXPECT_EQ(weaponDialogs, 1);
  EXPECT_FALSE(selectAtFirst);
  EXPECT_FALSE(raiseForFirst);
  EXPECT_TRUE(raiseForHeld);
  EXPECT_EQ(description, career::GetWeaponDescription(record(), "Cutlass"));
  EXPECT_EQ(record().log.Lines().back().text, "Cutlass +1");
}

TEST_F(Dialogs, TheDefaultAnswerTakesTheFirstWeapon) {
  // With no answerWeapon set, the expected outcome is the first weapon, logged as Weapon: Dagger.
  window().Act([&] { career::DoWeaponChoice(record(), {"Dagger", "Cutlass"}); });
  EXPECT_EQ(record().log.Lines().back().text, "Weapon: Dagger");
}

}  // namespace
}  // namespace halvard::test
