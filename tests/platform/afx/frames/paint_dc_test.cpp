#include "platform/afx/frames/paint_dc.h"

#include <gtest/gtest.h>

#include "platform/afx/core/geometry.h"
#include "platform/afx/frames/wnd.h"
#include "platform/gdi/gdi_testing.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"

namespace {

// Paints a red square at (2, 3) through a paint device context on every WM_PAINT.
class SquareWnd : public CWnd {
 public:
  int paints = 0;
  bool wrapped_by_itself = false;
  void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    wrapped_by_itself = CDC::FromHandle(dc.GetSafeHdc()) == &dc;
    dc.FillSolidRect(2, 3, 4, 4, RGB(255, 0, 0));
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SquareWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(PaintDC, PaintsWhatTheWindowShowsValidatesItAndGivesTheDeviceContextBack) {
  const int dcs = platform::gdi::LiveDcCount();
  {
    SquareWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "paint", WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));
    wnd.UpdateWindow();  // the paint that showing the window asked for
    const int before = wnd.paints;
    wnd.InvalidateRect(nullptr, FALSE);
    wnd.UpdateWindow();
    wnd.UpdateWindow();  // validated: nothing more to paint
    EXPECT_EQ(wnd.paints, before + 1);
    EXPECT_EQ(platform::gdi::LiveDcCount(), dcs);
    EXPECT_EQ(platform::ShownImage(wnd.m_hWnd)->At(5, 6), 0xFF0000u);
    EXPECT_NE(platform::ShownImage(wnd.m_hWnd)->At(6, 7), 0xFF0000u);
    EXPECT_TRUE(wnd.wrapped_by_itself);  // FromHandle finds the paint DC, not a temporary
    wnd.DestroyWindow();
  }
  EXPECT_EQ(platform::LiveWindowCountForTesting(), 0);
}

TEST(PaintDC, OnAWindowThatIsGoneDrawsNothing) {
  CWnd none;
  CPaintDC dc(&none);
  EXPECT_EQ(dc.GetSafeHdc(), nullptr);
  dc.FillSolidRect(0, 0, 5, 5, RGB(0, 0, 0));
}

}  // namespace
