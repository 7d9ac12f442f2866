// What a window host keeps of the widget tree between repaint ticks (whether its client can be
// seen, where it lies on the screen) follows every change at once, before the event loop runs
// again: a repaint right after the change must see it.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/afx/frames/wnd.h"
#include "platform/qt/win32/qt_window_host.h"
#include "support/window_test.h"

namespace {

using testing_support::ClipBoxOfPaint;
using testing_support::DrainEvents;
using testing_support::MessageLogWnd;

// The tests move, resize and restack this outer widget directly, so a change reaches the host from
// Qt's side and not through a Win32 call that could update it on the way.
QWidget* FrameOf(CWnd& window) { return platform::qt::WidgetHost::Of(window.m_hWnd)->Frame(); }

POINT OriginOf(CWnd& window) {
  POINT origin{0, 0};
  ClientToScreen(window.m_hWnd, &origin);
  return origin;
}

SIZE ClientSizeOf(CWnd& window) {
  RECT client{};
  GetClientRect(window.m_hWnd, &client);
  return SIZE{client.right, client.bottom};
}

// Two sibling windows in one 60 × 40 top-level window: `above` spans (0, 0) to (30, 25) and so
// hides all of `below`, which spans (5, 5) to (25, 20). It is created second, which puts it on
// top.
class Covering : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateTopLevel(60, 40));
    ASSERT_TRUE(below.Create(nullptr, "below", WS_VISIBLE, CRect(5, 5, 25, 20), &top, 1));
    ASSERT_TRUE(above.Create(nullptr, "above", WS_VISIBLE, CRect(0, 0, 30, 25), &top, 2));
    // Handles what creating and showing the windows left pending, so that a test sees the effect
    // of its own change.
    DrainEvents();
  }
  void TearDown() override {
    // The covering test destroys this window itself, after which its handle is null.
    if (above.m_hWnd) above.DestroyWindow();
    below.DestroyWindow();
    top.DestroyWindow();
    WindowTest::TearDown();
  }

 public:
  // Public because the tables' lambdas reach the windows through a Covering&. A test body belongs
  // to a class derived from Covering and may not use protected members through the base type, nor
  // form &Covering::below.
  MessageLogWnd top, below, above;
};

TEST_F(Covering, AWindowUncoveredOrCoveredAgainPaintsSoAtOnce) {
  const struct Row {
    const char* what;
    // The rows run in turn on the same windows, so `cover` must undo `uncover` completely. Moved
    // to x = 32, the cover starts right of the lower window's edge at 25; shrunk to 4 × 4, it ends
    // before its corner at (5, 5).
    std::function<void(Covering&)> uncover, cover;
  } rows[] = {
      {"moved away and back", [](Covering& t) { FrameOf(t.above)->move(32, 0); },
       [](Covering& t) { FrameOf(t.above)->move(0, 0); }},
      {"shrunk and grown", [](Covering& t) { FrameOf(t.above)->resize(4, 4); },
       [](Covering& t) { FrameOf(t.above)->resize(30, 25); }},
      {"hidden and shown", [](Covering& t) { t.above.ShowWindow(SW_HIDE); },
       [](Covering& t) { t.above.ShowWindow(SW_SHOW); }},
      {"lowered and raised", [](Covering& t) { FrameOf(t.above)->lower(); },
       [](Covering& t) { FrameOf(t.above)->raise(); }},
      {"the covered one raised, then lowered", [](Covering& t) { FrameOf(t.below)->raise(); },
       [](Covering& t) { FrameOf(t.below)->lower(); }},
      {"taken out and put back",
       [](Covering& t) {
         FrameOf(t.above)->setParent(nullptr);  // a top-level window now, hidden
       },
       [](Covering& t) {
         QWidget* frame = FrameOf(t.above);
         // A widget given a new parent goes on top of its siblings but stays hidden, hence the
         // show() below.
         frame->setParent(FrameOf(t.top));
         frame->move(0, 0);
         frame->show();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_EQ(ClipBoxOfPaint(below), NULLREGION);
    // No events are handled between the change and the paint: draining them here would hide a host
    // that catches up late.
    row.uncover(*this);
    EXPECT_EQ(ClipBoxOfPaint(below), SIMPLEREGION) << "uncovered";
    row.cover(*this);
    EXPECT_EQ(ClipBoxOfPaint(below), NULLREGION) << "covered again";
    DrainEvents();
  }
  // Destroyed, the cover leaves the window in view.
  above.DestroyWindow();
  EXPECT_EQ(ClipBoxOfPaint(below), SIMPLEREGION);
}

TEST_F(Covering, AWindowsScreenOriginFollowsItAndItsParentAtOnce) {
  const POINT start = OriginOf(below);
  const struct Row {
    const char* what;
    std::function<void(Covering&)> change;
    // The shifts add up, as no row undoes its change. From (5, 5), the move to (9, 7) gives (4,
    // 2); the parent's move by (10, 3) makes it (14, 5); the move to (1, 2) gives 1 - 5 + 10 = 6
    // and 2 - 5 + 3 = 0.
    POINT shift;  // from the start
  } rows[] = {
      {"the window moved", [](Covering& t) { FrameOf(t.below)->move(9, 7); }, {4, 2}},
      {"its parent moved", [](Covering& t) { FrameOf(t.top)->move(FrameOf(t.top)->pos() + QPoint(10, 3)); }, {14, 5}},
      {"moved while hidden, then shown",
       [](Covering& t) {
         t.below.ShowWindow(SW_HIDE);
         // Asking while the window is hidden, before and after the move, gives the host a chance
         // to keep an origin that showing the window must not bring back.
         OriginOf(t.below);
         FrameOf(t.below)->move(1, 2);
         OriginOf(t.below);
         t.below.ShowWindow(SW_SHOW);
       },
       {6, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    OriginOf(below);  // asked once before the change, as every repaint tick does
    row.change(*this);
    const POINT now = OriginOf(below);
    EXPECT_EQ(now.x - start.x, row.shift.x);
    EXPECT_EQ(now.y - start.y, row.shift.y);
  }
}

TEST_F(Covering, AWindowsClientSizeAndStateFollowItAtOnce) {
  // The table is built before the loop runs, so the last row's ClientSizeOf(top) is the size
  // before minimising, which restoring must bring back.
  const struct Row {
    const char* what;
    std::function<void(Covering&)> change;
    MessageLogWnd Covering::*window;
    SIZE size;
  } rows[] = {
      {"the window resized", [](Covering& t) { FrameOf(t.below)->resize(12, 9); }, &Covering::below, {12, 9}},
      {"resized while hidden, then shown",
       [](Covering& t) {
         t.below.ShowWindow(SW_HIDE);
         ClientSizeOf(t.below);
         FrameOf(t.below)->resize(7, 6);
         ClientSizeOf(t.below);
         t.below.ShowWindow(SW_SHOW);
       },
       &Covering::below,
       {7, 6}},
      {"its top-level window minimised", [](Covering& t) { t.top.ShowWindow(SW_MINIMIZE); }, &Covering::top, {0, 0}},
      {"and restored", [](Covering& t) { t.top.ShowWindow(SW_RESTORE); }, &Covering::top, ClientSizeOf(top)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CWnd& window = this->*row.window;
    ClientSizeOf(window);  // asked once before the change, as every repaint tick does
    row.change(*this);
    const SIZE now = ClientSizeOf(window);
    EXPECT_EQ(now.cx, row.size.cx);
    EXPECT_EQ(now.cy, row.size.cy);
  }
}

}  // namespace
