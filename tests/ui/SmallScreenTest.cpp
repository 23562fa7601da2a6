// The window on a screen smaller than itself: it stays within the screen's available area, its
// content scrolls and the log narrows, and every control is still reached by the keys. These
// tests run only on small offscreen screens (800 x 480 at scale 1, 1280 x 1024 at scale 2).
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "GuiFixture.h"
#include "ui/GenerateDialog.h"
#include "ui/LogView.h"
#include "ui/RollsView.h"

namespace halvard::test {
namespace {

// Roll faces giving Str 7, Dex 8, End 9, Int 10, Edu 7, Soc 5.
const std::vector<int> kRoll = {3, 4, 4, 4, 4, 5, 5, 5, 3, 4, 2, 3};

class SmallScreen : public GuiTest {
 protected:
  void SetUp() override {
    ASSERT_LT(Area().height(), window().Content()->height() + window().menuBar()->height())
        << "these tests need a screen lower than the window";
  }

  QRect Area() { return window().screen()->availableGeometry(); }
  QScrollArea* View() { return window().ContentView(); }

  // Whether the whole control shows in the content's view.
  bool Shown(QWidget* control) {
    const QRect at(control->mapTo(View()->viewport(), QPoint(0, 0)), control->size());
    return View()->viewport()->rect().contains(at);
  }

  void ExpectInArea(const char* when) {
    const QRect frame = window().frameGeometry();
    EXPECT_TRUE(Area().contains(frame))
        << when << ": the frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << ", the area " << Area().width() << "x" << Area().height();
  }

  void Picture(const char* name) {
    const std::string file = ScreenshotFolder() + "/" + name + ".png";
    EXPECT_TRUE(window().grab().save(QString::fromStdString(file))) << file;
  }
};

TEST_F(SmallScreen, TheWindowStaysWithinTheAvailableAreaWithAndWithoutTheLog) {
  ExpectInArea("at start");
  EXPECT_LT(View()->viewport()->height(), window().Content()->height()) << "the content scrolls";
  EXPECT_EQ(View()->viewport()->width(), window().Content()->width())
      << "as wide as the content where the screen is wide enough";
  Picture("small-screen-start");

  // The log opens with the first roll, as wide as the screen leaves it, as tall as the content's
  // view.
  Roll(kRoll);
  ASSERT_TRUE(window().LogShown());
  ExpectInArea("with the log");
  ui::LogView* log = window().Log();
  EXPECT_GE(log->width(), ui::LogView::kNarrowestWidth);
  EXPECT_LE(log->width(), ui::LogView::kNaturalWidth);
  EXPECT_EQ(log->height(), View()->height());

  // Opened near the area's far corner, the log brings the window back into the area.
  window().SetLogShown(false);
  window().move(Area().bottomRight() - QPoint(100, 100));
  QTest::qWait(20);
  window().SetLogShown(true);
  ExpectInArea("the log opened near the corner");

  // Hidden again, the log gives its room back to the content.
  window().SetLogShown(false);
  ExpectInArea("the log hidden");
  EXPECT_EQ(View()->viewport()->width(), window().Content()->width());

  // The rolls panel beside the log: the two share the room, each as wide as the other.
  window().SetLogShown(true);
  window().SetRollsShown(true);
  ExpectInArea("with the log and the rolls");
  ui::RollsView* rolls = window().Rolls();
  EXPECT_EQ(rolls->width(), window().Log()->width());
  EXPECT_GE(rolls->width(), ui::LogView::kNarrowestWidth);
  EXPECT_EQ(rolls->height(), View()->height());
  Picture("small-screen-rolls");
  window().SetRollsShown(false);
  ExpectInArea("the rolls hidden");
}

TEST_F(SmallScreen, TheGenerateDialogOpensWithinTheArea) {
  menus->FileGenerateMenuItem_Action();
  ui::GenerateDialog* dialog = menus->generateDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  const QRect frame = dialog->frameGeometry();
  EXPECT_LE(frame.width(), Area().width());
  EXPECT_LE(frame.height(), Area().height());
  const std::string file = ScreenshotFolder() + "/small-screen-generate-dialog.png";
  EXPECT_TRUE(dialog->grab().save(QString::fromStdString(file))) << file;
}

TEST_F(SmallScreen, TabBringsEveryControlItReachesIntoView) {
  Roll(kRoll);
  ASSERT_TRUE(window().LogShown());
  // Army chosen by the keys: the page's Continue becomes a Tab stop.
  ASSERT_TRUE(TabTo(Widget("ServiceRadioButton[0]")));
  Key(Qt::Key_Space);
  ASSERT_TRUE(Widget("ServiceButton")->isEnabled());

  // Each control from the far corner of the content: the page's Continue and the Roll button
  // from the top left, the name from the bottom right.
  const struct {
    const char* control;
    bool fromEnd;
  } cases[] = {{"ServiceButton", false}, {"UPPButton", false}, {"NameText", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    for (QScrollBar* bar : {View()->horizontalScrollBar(), View()->verticalScrollBar()}) {
      bar->setValue(c.fromEnd ? bar->maximum() : bar->minimum());
    }
    QWidget* control = Widget(c.control);
    ASSERT_FALSE(Shown(control)) << "out of view before";
    ASSERT_TRUE(TabTo(control));
    EXPECT_TRUE(Shown(control)) << "in view with the focus";
  }

  // The page's Continue, reached by Tab, pressed by Space.
  ASSERT_TRUE(TabTo(Widget("ServiceButton")));
  Picture("small-screen-continue");
  dice.Queue({6, 6});
  Key(Qt::Key_Space);
  EXPECT_EQ(record().header.ServiceText, "Army");
}

}  // namespace
}  // namespace halvard::test
