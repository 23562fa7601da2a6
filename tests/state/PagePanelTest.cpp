/*
 * Tests for PagePanel, the in-memory state of the window's pages: the current page, whether the
 * service page is shown, a requested page, and each named control with its enabled, selected and
 * text state. Controls are found by name through Item and radio options by group and index through
 * Option. Selected gives a group's chosen index, or -1 when none is chosen. Unknown names or
 * indexes throw std::out_of_range. ResetForNewCharacter restores only part of the state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "state/PagePanel.h"

namespace halvard::state {
namespace {

// A fresh panel shows the service page hidden. Every option and check box is enabled and
// unselected, and GAButton and SkillButton are the only buttons enabled.
TEST(PagePanel, StartsAsTheWindowStarts) {
  const PagePanel panel;
  EXPECT_EQ(panel.page, kServicePage);
  EXPECT_FALSE(panel.servicePageVisible);
  std::set<std::string> enabledButtons;
  // All yields each control with its kind; kinds other than option, check box and button are not
  // checked here.
  for (const NamedControl& named : panel.All()) {
    switch (named.kind) {
      case ControlKind::kOption:
      case ControlKind::kCheckBox:
        EXPECT_TRUE(named.control.enabled) << named.name;
        EXPECT_FALSE(named.control.selected) << named.name;
        break;
      case ControlKind::kButton:
        if (named.control.enabled) enabledButtons.insert(named.name);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(enabledButtons, (std::set<std::string>{"GAButton", "SkillButton"}));
  // Two starting texts are checked: the second Reenlist option's label and the muster total.
  EXPECT_EQ(panel.Option("ReenlistRadioButton", 1).text, "Muster Out");
  EXPECT_EQ(panel.Item("MusterTotalStaticText").text, "8");
}

TEST(PagePanel, GroupsHaveThePagesOptionCounts) {
  const PagePanel panel;
  // The option count of each group. The last valid index is the count minus one, for example 5 for
  // ArmRadioButton, which the unknown-name test goes one past.
  const std::pair<const char*, std::size_t> groups[] = {
      {"ServiceRadioButton", 2},  {"MARadioButton", 3},     {"NARadioButton", 3},
      {"ArmRadioButton", 6},      {"HonorsRadioButton", 2}, {"XTRadioButton", 5},
      {"ReenlistRadioButton", 2}, {"AideRadioButton", 7},   {"SkillRadioButton", 7},
      {"MusterRadioButton", 2}};
  for (const auto& [group, count] : groups) {
    EXPECT_EQ(panel.Count(group), count) << group;
  }
  // ContinueOf maps both a radio group and a check box to their page's Continue button.
  EXPECT_EQ(panel.ContinueOf("XTRadioButton"), "XTButton");
  EXPECT_EQ(panel.ContinueOf("MusterCheckbox"), "MusterButton");
}

// Options within a group are exclusive, but groups are independent: the XT selection leaves Arm's
// choice alone, and an untouched group reads -1.
TEST(PagePanel, SelectingOneOptionClearsTheRestOfItsGroup) {
  PagePanel panel;
  panel.Select("ArmRadioButton", 1);
  panel.Select("ArmRadioButton", 4);
  panel.Select("XTRadioButton", 0);
  EXPECT_EQ(panel.Selected("ArmRadioButton"), 4);
  EXPECT_FALSE(panel.Option("ArmRadioButton", 1).selected);
  EXPECT_EQ(panel.Selected("XTRadioButton"), 0);
  EXPECT_EQ(panel.Selected("AideRadioButton"), -1);
}

TEST(PagePanel, AnUnknownNameIsAnError) {
  PagePanel panel;
  EXPECT_THROW(panel.Item("NoSuchButton"), std::out_of_range);
  // Index 6 is one past ArmRadioButton's last option and -1 is below its first; both throw like an
  // unknown name.
  EXPECT_THROW(panel.Option("ArmRadioButton", 6), std::out_of_range);
  EXPECT_THROW(panel.Option("ArmRadioButton", -1), std::out_of_range);
  EXPECT_THROW(panel.Select("NoGroup", 0), std::out_of_range);
}

TEST(PagePanel, ResetRestoresWhatANewCharacterNeedsAndKeepsTheRest) {
  PagePanel panel;
  panel.page = kSkillPage;
  panel.servicePageVisible = true;
  panel.requestedPage = kMusterPage;
  // Every field the reset should restore is changed first, along with two it should keep: a
  // disabled academy option and an Arm selection.
  for (const char* box :
       {"GAEduCheckBox", "GAOffCheckBox", "MACheckBox", "ReenlistCheckBox", "MusterCheckbox"}) {
    panel.Item(box).selected = true;
  }
  panel.Option("ServiceRadioButton", 0).enabled = false;
  panel.Item("ArmyStaticText").enabled = false;
  panel.Option("NARadioButton", 1).enabled = false;
  panel.Item("CollegeMStaticText2").enabled = false;
  panel.Item("NACheckBox").enabled = false;
  panel.Option("MARadioButton", 0).enabled = false;
  panel.Select("ArmRadioButton", 2);

  panel.ResetForNewCharacter();
  EXPECT_EQ(panel.page, kServicePage);
  EXPECT_FALSE(panel.servicePageVisible);
  EXPECT_FALSE(panel.requestedPage);
  for (const char* box :
       {"GAEduCheckBox", "GAOffCheckBox", "MACheckBox", "ReenlistCheckBox", "MusterCheckbox"}) {
    EXPECT_FALSE(panel.Item(box).selected) << box;
  }
  EXPECT_TRUE(panel.Option("ServiceRadioButton", 0).enabled);
  EXPECT_TRUE(panel.Item("ArmyStaticText").enabled);
  EXPECT_TRUE(panel.Option("NARadioButton", 1).enabled);
  EXPECT_TRUE(panel.Item("CollegeMStaticText2").enabled);
  EXPECT_TRUE(panel.Item("NACheckBox").enabled);
  // What the reset does not name keeps its state: the academy options are prepared by the
  // enlistment, the other choices persist between characters.
  EXPECT_FALSE(panel.Option("MARadioButton", 0).enabled);
  EXPECT_EQ(panel.Selected("ArmRadioButton"), 2);
}

}  // namespace
}  // namespace halvard::state
