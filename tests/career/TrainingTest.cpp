/*
 * Checks the arm page and the GA page through their prepare functions and button actions on a
 * TestRecord. PrepareArmPage enables six arm options, chosen from the service in the first term
 * and from the cross-trained set in later terms, and drops a selection that is no longer offered.
 * ArmButton_Action then records the arm and requests either the GA page or the Assignment page.
 * PrepareGAPage enables its two tick boxes by Education and the officer flag, and GAButton_Action
 * turns the ticks into the GADM modifier before requesting the Assignment page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecord.h"
#include "career/Training.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"

namespace halvard::career {
namespace {

using test::LogLines;
using test::TestRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The enabled state of the six arm options, "1" for enabled, in the page's order.
std::string ArmsOffered(const state::PagePanel& panel) {
  std::string offered;
  // Option 1 is Cavalry, which the later-term arm cases rely on.
  for (int i = 0; i < 6; ++i) offered += panel.Option("ArmRadioButton", i).enabled ? '1' : '0';
  return offered;
}

TEST(ArmPage, FirstTermOffersTheServicesArmsAndClearsTheOthers) {
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  SetCharacteristic(t.record, "Term", 1);
  SetText(t.record, "Service", "Marines");
  panel.Select("ArmRadioButton", 2);
  PrepareArmPage(t.record);
  // Marines get only options 3 and 4, so the earlier selection of option 2 is cleared and the
  // button is disabled.
  EXPECT_EQ(ArmsOffered(panel), "000110");
  EXPECT_EQ(panel.Selected("ArmRadioButton"), -1);
  EXPECT_FALSE(panel.Item("ArmButton").enabled);

  SetText(t.record, "Service", "Army");
  panel.Select("ArmRadioButton", 4);
  PrepareArmPage(t.record);
  // Army gets options 0, 1, 2 and 4; option 4 is among them, so it stays selected and the button
  // is enabled.
  EXPECT_EQ(ArmsOffered(panel), "111010");
  EXPECT_EQ(panel.Selected("ArmRadioButton"), 4);
  EXPECT_TRUE(panel.Item("ArmButton").enabled);
}

TEST(ArmPage, LaterTermOffersTheCrossTrainedArmsOnly) {
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  SetCharacteristic(t.record, "Term", 2);
  SetText(t.record, "Service", "Army");
  state::AddXT(t.record, "Infantry");
  state::AddXT(t.record, "Commando");
  panel.Select("ArmRadioButton", 0);
  PrepareArmPage(t.record);
  // Two cross-trained arms give exactly two options whatever the service; option 0 is not among
  // them and loses its selection.
  EXPECT_EQ(ArmsOffered(panel), "001001");
  EXPECT_EQ(panel.Selected("ArmRadioButton"), -1);
  EXPECT_FALSE(panel.Item("ArmButton").enabled);
}

TEST(ArmButton, WithoutAChosenArmRecordsNothing) {
  TestRecord t;
  t.record.work.FirstTerm = true;
  // FirstTerm is set, yet with no option chosen nothing is stored, logged or requested.
  ArmButton_Action(t.record);
  EXPECT_EQ(GetText(t.record, "Arm"), "");
  EXPECT_THAT(state::GetXTSet(t.record), IsEmpty());
  EXPECT_THAT(LogLines(t.record), IsEmpty());
  EXPECT_FALSE(t.record.panel.requestedPage);
}

struct LaterTermCase {
  int education;
  bool officer;
  int page;
};

class LaterTermArm : public ::testing::TestWithParam<LaterTermCase> {};

// In a later term the arm is only recorded: no training, then the GA or the Assignment page.
TEST_P(LaterTermArm, RecordsTheArmAndMovesOn) {
  TestRecord t;
  SetCharacteristic(t.record, "Education", GetParam().education);
  SetFlag(t.record, "Officer", GetParam().officer);
  // Cavalry is already cross-trained and is option 1; after the press the set still holds it only
  // once.
  state::AddXT(t.record, "Cavalry");
  t.record.panel.Select("ArmRadioButton", 1);
  ArmButton_Action(t.record);
  EXPECT_EQ(t.record.header.ArmText, "Cavalry");
  EXPECT_EQ(GetText(t.record, "Arm"), "Cavalry");
  EXPECT_THAT(state::GetXTSet(t.record), ElementsAre("Cavalry"));
  EXPECT_THAT(LogLines(t.record), ElementsAre("Arm= Cavalry"));
  // Enlisted with Education 7 goes to Assignment, Education 8 goes to GA, and an officer goes to
  // GA even with Education 5.
  EXPECT_EQ(t.record.panel.requestedPage, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Pages, LaterTermArm,
                         ::testing::Values(LaterTermCase{7, false, state::kAssignmentPage},
                                           LaterTermCase{8, false, state::kGAPage},
                                           LaterTermCase{5, true, state::kGAPage}));

TEST(GAPage, OffersTheBoxesByEducationAndRankAndKeepsTheirTicks) {
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  SetText(t.record, "Arm", "Support");
  SetCharacteristic(t.record, "Education", 7);
  // The tick is set before the page is prepared, showing that disabling a box keeps its tick.
  panel.Item("GAEduCheckBox").selected = true;
  panel.Item("GAButton").enabled = false;
  PrepareGAPage(t.record);
  EXPECT_FALSE(panel.Item("GAEduCheckBox").enabled);
  EXPECT_TRUE(panel.Item("GAEduCheckBox").selected);
  EXPECT_FALSE(panel.Item("GAOffCheckBox").enabled);
  EXPECT_TRUE(panel.Item("GAButton").enabled);
  // Only the Support columns are enabled for the Support arm; the GTArt and GCom columns stay
  // disabled.
  EXPECT_TRUE(panel.Item("GTSupStaticText").enabled);
  EXPECT_TRUE(panel.Item("GSupStaticText").enabled);
  EXPECT_FALSE(panel.Item("GTArtStaticText").enabled);
  EXPECT_FALSE(panel.Item("GComStaticText").enabled);

  SetCharacteristic(t.record, "Education", 8);
  SetFlag(t.record, "Officer", true);
  PrepareGAPage(t.record);
  EXPECT_TRUE(panel.Item("GAEduCheckBox").enabled);
  // Education 8 enables the education box, and the officer flag enables the officer box.
  EXPECT_TRUE(panel.Item("GAOffCheckBox").enabled);
}

struct ModifierCase {
  bool education;
  bool officer;
  int gadm;
};

class GAModifier : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(GAModifier, FollowsTheTicksThenTheAssignmentPage) {
  TestRecord t;
  t.record.panel.Item("GAEduCheckBox").selected = GetParam().education;
  t.record.panel.Item("GAOffCheckBox").selected = GetParam().officer;
  GAButton_Action(t.record);
  // The education tick gives +1, the officer tick gives -1, and no tick gives 0.
  EXPECT_EQ(t.record.work.GADM, GetParam().gadm);
  EXPECT_EQ(t.record.panel.requestedPage, state::kAssignmentPage);
}

INSTANTIATE_TEST_SUITE_P(Ticks, GAModifier,
                         ::testing::Values(ModifierCase{false, false, 0},
                                           ModifierCase{true, false, 1},
                                           ModifierCase{false, true, -1}));

TEST(GACheckBoxes, TickingOneClearsTheOther) {
  TestRecord t;
  state::PagePanel& panel = t.record.panel;
  panel.Item("GAEduCheckBox").selected = true;
  // Each action reads its own box; a tick there clears the other box, so ticking the officer box
  // after the education box leaves only the officer box ticked.
  GAEduCheckBox_Action(t.record);
  panel.Item("GAOffCheckBox").selected = true;
  GAOffCheckBox_Action(t.record);
  EXPECT_FALSE(panel.Item("GAEduCheckBox").selected);
  EXPECT_TRUE(panel.Item("GAOffCheckBox").selected);
  // Clearing a box leaves the other as it is.
  panel.Item("GAEduCheckBox").selected = false;
  // Clearing the education box leaves the officer box ticked.
  GAEduCheckBox_Action(t.record);
  EXPECT_TRUE(panel.Item("GAOffCheckBox").selected);
}

}  // namespace
}  // namespace halvard::career
