/*
 * Tests for the Controller, which applies panel events (option choices, check boxes, Continue
 * buttons, page shows and the roll button) to the PagePanel held in a TestRecord's record. Each
 * test sets the panel's page and visibility directly, fires one or more events, and then checks
 * the panel's controls and the record's log. The tests expect an event to be refused when its
 * control is on a page other than the current one, the service page is hidden, or the control is
 * disabled. A refused event returns false and changes no selection, box or log line. Naming
 * UPPButton as a Continue throws instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestRecord.h"
#include "career/CrossTraining.h"
#include "sequence/Controller.h"
#include "state/StoreValues.h"

namespace halvard::sequence {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::IsEmpty;

// Members are built in declaration order, so t must come first: the controller and the panel
// reference both bind to t.record.
class ControllerTest : public ::testing::Test {
 protected:
  TestRecord t;
  Controller controller{t.record};
  state::PagePanel& panel = t.record.panel;
};

TEST_F(ControllerTest, ChoosingAnOptionSelectsItAndEnablesItsPagesContinue) {
  // Each pair is a radio group and the Continue button of the same page. For each pair, the test
  // shows that page, expects the button disabled, picks the group's last option, and expects the
  // button enabled.
  const std::pair<const char*, const char*> pages[] = {{"ServiceRadioButton", "ServiceButton"},
                                                       {"MARadioButton", "MAButton"},
                                                       {"NARadioButton", "NAButton"},
                                                       {"ArmRadioButton", "ArmButton"},
                                                       {"HonorsRadioButton", "HonorsButton"},
                                                       {"XTRadioButton", "XTButton"},
                                                       {"ReenlistRadioButton", "ReenlistButton"},
                                                       {"AideRadioButton", "AideButton"},
                                                       {"MusterRadioButton", "MusterButton"}};
  // This is set once so the first pair's service page counts as shown; the later pages are reached
  // by setting page alone.
  panel.servicePageVisible = true;
  for (const auto& [group, button] : pages) {
    panel.page = panel.PageOf(group);
    EXPECT_FALSE(panel.Item(button).enabled) << button;
    // The last index is Count minus one, for example 1 for the two-option ServiceRadioButton, so
    // the choice is always in range.
    const int last = static_cast<int>(panel.Count(group)) - 1;
    EXPECT_TRUE(controller.ChooseOption(group, last));
    EXPECT_EQ(panel.Selected(group), last) << group;
    EXPECT_TRUE(panel.Item(button).enabled) << button;
  }
}

// Three refusals are checked in turn: a disabled option, a disabled check box, and a Continue that
// was never enabled. Each returns false and leaves the selection, the box and the log as they
// were.
TEST_F(ControllerTest, ADisabledControlRefusesItsEvent) {
  panel.page = state::kArmPage;
  panel.Option("ArmRadioButton", 3).enabled = false;
  EXPECT_FALSE(controller.ChooseOption("ArmRadioButton", 3));
  EXPECT_EQ(panel.Selected("ArmRadioButton"), -1);
  EXPECT_FALSE(panel.Item("ArmButton").enabled);

  panel.page = state::kGAPage;
  panel.Item("GAOffCheckBox").enabled = false;
  EXPECT_FALSE(controller.CheckBox_Change("GAOffCheckBox", true));
  EXPECT_FALSE(panel.Item("GAOffCheckBox").selected);

  panel.page = state::kServicePage;
  panel.servicePageVisible = true;
  EXPECT_FALSE(controller.Continue("ServiceButton"));
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  // Continue on UPPButton throws std::out_of_range, unlike a refused page button, which returns
  // false.
  EXPECT_THROW(controller.Continue("UPPButton"), std::out_of_range);
}

// The academy page's controls are refused while the arm page is current, even with MAButton
// enabled by hand.
TEST_F(ControllerTest, OnlyTheShownPageTakesEvents) {
  panel.page = state::kArmPage;
  panel.Item("MAButton").enabled = true;
  EXPECT_FALSE(controller.ChooseOption("MARadioButton", 0));
  EXPECT_FALSE(controller.CheckBox_Change("MACheckBox", true));
  EXPECT_FALSE(controller.Continue("MAButton"));
  EXPECT_FALSE(panel.Item("MACheckBox").selected);
  EXPECT_EQ(panel.Selected("MARadioButton"), -1);

  // The stalled sequence: the service page is current but hidden after both services refused.
  panel.page = state::kServicePage;
  // Visibility also gates events. With the service page current but hidden, an option already
  // selected and an enabled Continue still give false and write no log line.
  panel.servicePageVisible = false;
  panel.Select("ServiceRadioButton", 0);
  panel.Item("ServiceButton").enabled = true;
  EXPECT_FALSE(controller.ChooseOption("ServiceRadioButton", 1));
  EXPECT_FALSE(controller.Continue("ServiceButton"));
  EXPECT_THAT(LogLines(t.record), IsEmpty());
}

// Checking GAOff after GAEdu leaves only GAOff checked, and both calls report success.
TEST_F(ControllerTest, TheGABoxesExcludeEachOther) {
  panel.page = state::kGAPage;
  EXPECT_TRUE(controller.CheckBox_Change("GAEduCheckBox", true));
  EXPECT_TRUE(controller.CheckBox_Change("GAOffCheckBox", true));
  EXPECT_FALSE(panel.Item("GAEduCheckBox").selected);
  EXPECT_TRUE(panel.Item("GAOffCheckBox").selected);
}

// ShowPage sets the page, leaves requestedPage cleared, and enables one GT static text from the
// stored Arm string. Showing the page again after Arm changes flips the two texts, so the entry
// action runs on each show, not once.
TEST_F(ControllerTest, ShowingAPageRunsItsEntryActionEveryTime) {
  state::SetText(t.record, "Arm", "Cavalry");
  controller.ShowPage(state::kGAPage);
  EXPECT_EQ(panel.page, state::kGAPage);
  EXPECT_FALSE(panel.Item("GTArtStaticText").enabled);
  EXPECT_TRUE(panel.Item("GTCavStaticText").enabled);
  EXPECT_FALSE(panel.requestedPage);

  state::SetText(t.record, "Arm", "Artillery");
  controller.ShowPage(state::kGAPage);
  EXPECT_TRUE(panel.Item("GTArtStaticText").enabled);
  EXPECT_FALSE(panel.Item("GTCavStaticText").enabled);
}

TEST_F(ControllerTest, TheXTContinueWaitsForAnArm) {
  // A Continue left enabled from an earlier visit, with its choice cleared since.
  panel.Item("XTButton").enabled = true;
  // ShowPage re-evaluates the button: with no XT option chosen, the stale enabled state is
  // cleared.
  controller.ShowPage(state::kXTPage);
  EXPECT_FALSE(panel.Item("XTButton").enabled);
  EXPECT_FALSE(controller.Continue("XTButton"));
  // Its step, run whatever the button's state, does nothing without an arm either.
  career::XTButton_Action(t.record);
  // An empty log is the only sign checked that the step took no action.
  EXPECT_THAT(LogLines(t.record), IsEmpty());

  // Choosing option 1 enables the button at once. The second ShowPage checks that the button stays
  // enabled now that a choice exists.
  EXPECT_TRUE(controller.ChooseOption("XTRadioButton", 1));
  controller.ShowPage(state::kXTPage);
  EXPECT_TRUE(panel.Item("XTButton").enabled);
}

// The roll works from any page. It moves to a visible service page and clears a box left checked.
// The twelve queued dice give two per characteristic, so Strength's 3 and 4 read back as 7.
TEST_F(ControllerTest, TheRollStartsAtTheServicePageWhateverWasCurrent) {
  panel.page = state::kMusterPage;
  panel.Item("GAEduCheckBox").selected = true;
  t.dice.Queue({3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4});
  controller.UPPButton_Action();
  EXPECT_EQ(panel.page, state::kServicePage);
  EXPECT_TRUE(panel.servicePageVisible);
  EXPECT_FALSE(panel.Item("GAEduCheckBox").selected);
  EXPECT_EQ(state::GetCharacteristic(t.record, "Strength"), 7);
}

}  // namespace
}  // namespace halvard::sequence
