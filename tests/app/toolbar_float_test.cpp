// The toolbar off its side: a small tool window with a caption and a close box, which docks again
// only where the pointer brings it onto an edge of the client area.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "platform/afx/bars/control_bar.h"
#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/frames/frame_testing.h"
#include "support/event_loop.h"

namespace app_test {
namespace {

class ToolBarFloatTest : public AppTest {
 protected:
  CToolBar* Bar() { return &MainFrame()->m_wndToolBar; }
  platform::ToolBarPlacement Placement() { return platform::ToolBarPlacementForTesting(Bar()); }
  // Floats the bar in the middle of the client area.
  void Float() {
    const RECT area = platform::ToolBarDockingAreaForTesting(Bar());
    ASSERT_TRUE(
        platform::FloatToolBarForTesting(Bar(), POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2}));
    testing_support::DrainEvents();
  }
};

TEST_F(ToolBarFloatTest, AFloatingBarIsAToolWindowWithACaptionAndACloseBox) {
  ASSERT_TRUE(Start());
  platform::ToolBarPlacement placement = Placement();
  EXPECT_EQ(placement.dockedSide, CBRS_ALIGN_TOP);
  EXPECT_FALSE(placement.floating);

  Float();
  placement = Placement();
  EXPECT_TRUE(placement.floating);
  EXPECT_TRUE(placement.caption);
  EXPECT_TRUE(placement.closeBox);
  EXPECT_TRUE(placement.shown);
  EXPECT_EQ(placement.dockedSide, 0u);

  // Its buttons still work from there.
  ASSERT_TRUE(platform::ClickToolBarButtonForTesting(Bar(), ID_OPEN_LIFE));
  testing_support::DrainEvents();
  EXPECT_EQ(Titles(), std::vector<std::string>{"Life1"});

  // The close box hides the bar, as View > Toolbar would; the toggle brings it back, still floating.
  ASSERT_TRUE(platform::CloseFloatingToolBarForTesting(Bar()));
  EXPECT_FALSE(Placement().shown);
  EXPECT_FALSE(Bar()->IsVisible());
  Command(ID_VIEW_TOOLBAR);
  placement = Placement();
  EXPECT_TRUE(placement.shown);
  EXPECT_TRUE(placement.floating);
}

TEST_F(ToolBarFloatTest, ItDocksAgainOnlyOnAnEdgeOfTheClientArea) {
  ASSERT_TRUE(Start());
  Float();
  const RECT area = platform::ToolBarDockingAreaForTesting(Bar());
  const LONG midX = (area.left + area.right) / 2, midY = (area.top + area.bottom) / 2;
  const struct Row {
    const char* where;
    POINT pointer;
    DWORD side;  // 0: it goes on floating
  } rows[] = {
      {"the middle", {midX, midY}, 0},
      {"over the menu bar", {midX, area.top - 10}, 0},
      {"outside the frame", {area.right + 40, midY}, 0},
      {"well inside the top", {midX, area.top + 60}, 0},
      {"the top edge", {midX, area.top + 4}, CBRS_ALIGN_TOP},
      {"the bottom edge", {midX, area.bottom - 5}, CBRS_ALIGN_BOTTOM},
      {"the left edge", {area.left + 3, midY}, CBRS_ALIGN_LEFT},
      {"the right edge", {area.right - 6, midY}, CBRS_ALIGN_RIGHT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    if (Placement().dockedSide != 0) Float();
    const RECT now = platform::ToolBarDockingAreaForTesting(Bar());
    ASSERT_TRUE(platform::DragFloatingToolBarForTesting(
        Bar(), POINT{row.pointer.x + now.left - area.left, row.pointer.y + now.top - area.top}));
    testing_support::DrainEvents();
    const platform::ToolBarPlacement placement = Placement();
    EXPECT_EQ(placement.dockedSide, row.side);
    EXPECT_EQ(placement.floating, row.side == 0);
    EXPECT_TRUE(placement.shown);
  }
}

// A double click on the floating bar's caption docks it back on the side it floated from, however
// it got there.
TEST_F(ToolBarFloatTest, ADoubleClickOnTheCaptionDocksItBackWhereItWas) {
  ASSERT_TRUE(Start());
  const struct Row {
    const char* side;
    DWORD align;
  } rows[] = {{"top", CBRS_ALIGN_TOP}, {"left", CBRS_ALIGN_LEFT}, {"bottom", CBRS_ALIGN_BOTTOM}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    if (row.align != CBRS_ALIGN_TOP) {
      const RECT area = platform::ToolBarDockingAreaForTesting(Bar());
      const POINT target = row.align == CBRS_ALIGN_LEFT ? POINT{area.left + 4, (area.top + area.bottom) / 2}
                                                        : POINT{(area.left + area.right) / 2, area.bottom - 5};
      ASSERT_TRUE(platform::DragToolBarByGripForTesting(Bar(), target));
      ASSERT_TRUE(testing_support::WaitUntil([&] { return Placement().dockedSide == row.align; }));
    }
    // Off its side by a drag of the grip, as the user floats it.
    const RECT area = platform::ToolBarDockingAreaForTesting(Bar());
    ASSERT_TRUE(platform::DragToolBarByGripForTesting(
        Bar(), POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2}));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return Placement().floating && Placement().caption; }));

    ASSERT_TRUE(platform::DoubleClickFloatingToolBarCaptionForTesting(Bar()));
    testing_support::DrainEvents();
    const platform::ToolBarPlacement placement = Placement();
    EXPECT_EQ(placement.dockedSide, row.align);
    EXPECT_FALSE(placement.floating);
    EXPECT_TRUE(placement.grip);
    EXPECT_TRUE(placement.shown);
  }
}

// Dragged by its grip from side to side, the bar lies along the side it lands on, and its grip
// stays, so it can be dragged again.
TEST_F(ToolBarFloatTest, DraggedByItsGripItLiesAlongEachSideAndKeepsItsGrip) {
  ASSERT_TRUE(Start());
  const struct Row {
    const char* side;
    DWORD align;
    bool vertical;
  } rows[] = {
      {"left", CBRS_ALIGN_LEFT, true},
      {"bottom", CBRS_ALIGN_BOTTOM, false},
      {"right", CBRS_ALIGN_RIGHT, true},
      {"top", CBRS_ALIGN_TOP, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    const RECT area = platform::ToolBarDockingAreaForTesting(Bar());
    const LONG midX = (area.left + area.right) / 2, midY = (area.top + area.bottom) / 2;
    const POINT target = row.align == CBRS_ALIGN_LEFT     ? POINT{area.left + 4, midY}
                         : row.align == CBRS_ALIGN_RIGHT  ? POINT{area.right - 5, midY}
                         : row.align == CBRS_ALIGN_BOTTOM ? POINT{midX, area.bottom - 5}
                                                          : POINT{midX, area.top + 4};
    ASSERT_TRUE(platform::DragToolBarByGripForTesting(Bar(), target));
    // Whatever the drop sets going has settled once the bar is docked and stays so.
    EXPECT_TRUE(testing_support::WaitUntil([&] { return Placement().dockedSide == row.align; }));
    testing_support::ProcessEventsFor(100);
    const platform::ToolBarPlacement placement = Placement();
    EXPECT_EQ(placement.dockedSide, row.align);
    EXPECT_FALSE(placement.floating);
    EXPECT_EQ(placement.vertical, row.vertical);
    EXPECT_TRUE(placement.grip);
    EXPECT_TRUE(placement.shown);
    // Lying along a side, it takes the room of one button across, not of the whole bar.
    const RECT docked = platform::ToolBarDockingAreaForTesting(Bar());
    const LONG squeezed = (area.right - area.left) - (docked.right - docked.left);
    if (row.vertical) {
      EXPECT_LT(squeezed, 80) << "the documents lost " << squeezed << " px across";
    }
  }
}

}  // namespace
}  // namespace app_test
