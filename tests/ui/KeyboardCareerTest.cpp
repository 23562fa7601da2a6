// A whole career played with the keyboard alone: Tab to a control or an option group, Space or
// the arrow keys to choose, Return for the page's Continue; the dialogs answered with the arrow
// keys, Tab, Space and Return.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "GuiFixture.h"

namespace halvard::test {
namespace {

using Keyboard = GuiTest;

TEST_F(Keyboard, ACareerIsPlayedFromTheRollToTheFinalPageWithKeysOnly) {
  dice.Seed(2024);
  std::mt19937 choose(7);
  const auto pick = [&choose](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(choose);
  };
  answerSkill = [&](ui::SelectSkillDialog& dialog) {
    const int count = dialog.menu()->count();
    if (count > 1) {
      for (std::size_t i = pick(static_cast<std::size_t>(count)); i > 0; --i) Key(Qt::Key_Down);
    }
    Key(Qt::Key_Return);
  };
  answerWeapon = [&](ui::SelectWeaponDialog& dialog) {
    const int count = dialog.menu()->count();
    if (count > 1) {
      for (std::size_t i = pick(static_cast<std::size_t>(count)); i > 0; --i) Key(Qt::Key_Down);
    }
    const int option = dialog.option(1)->isEnabled() ? static_cast<int>(pick(2)) : 0;
    EXPECT_TRUE(TabTo(dialog.option(option)));
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
  };

  const state::PagePanel& panel = record().panel;
  int rolls = 0;
  for (int step = 0; step < 2000 && panel.page != state::kFinalPage; ++step) {
    if (!panel.servicePageVisible) {
      // No character, or both services refused him: Roll.
      ASSERT_TRUE(TabTo(Widget("UPPButton")));
      Key(Qt::Key_Space);
      ++rolls;
      continue;
    }
    const int page = panel.page;
    std::vector<const state::NamedControl*> options, boxes;
    for (const state::NamedControl& named : panel.All()) {
      if (named.page != page || !named.control.enabled) continue;
      if (named.kind == state::ControlKind::kOption) options.push_back(&named);
      if (named.kind == state::ControlKind::kCheckBox) boxes.push_back(&named);
    }
    for (const state::NamedControl* box : boxes) {
      if (pick(2) == 0) continue;
      ASSERT_TRUE(TabTo(Widget(box->name))) << box->name;
      Key(Qt::Key_Space);
    }
    if (!options.empty()) {
      // A group is one Tab stop; the arrow keys choose within it.
      const state::NamedControl* option = options[pick(options.size())];
      const QString group = QString::fromStdString(option->group + "[");
      for (int i = 0; i < 200 && !Focused()->objectName().startsWith(group); ++i) Key(Qt::Key_Tab);
      ASSERT_TRUE(Focused()->objectName().startsWith(group)) << option->name;
      if (Focused() == Widget(option->name)) Key(Qt::Key_Space);
      for (int i = 0; i < 8 && !panel.Option(option->group, option->index).selected; ++i) {
        Key(Qt::Key_Right);
      }
      ASSERT_TRUE(panel.Option(option->group, option->index).selected) << option->name;
    }
    QPushButton* next = window().CurrentContinue();
    ASSERT_NE(next, nullptr) << "page " << page << " waits without a Continue";
    ASSERT_TRUE(next->isEnabled()) << "page " << page;
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(panel.page, state::kFinalPage);
  EXPECT_GE(rolls, 1);
  EXPECT_TRUE(window().PageFrame(state::kFinalPage)->isVisible());
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace halvard::test
