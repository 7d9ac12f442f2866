#include <gtest/gtest.h>

#include "platform/afx/frames/paint_dc.h"
#include "platform/afx/frames/wnd.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/window_display.h"
#include "support/window_test.h"

namespace {

using testing_support::ClipBoxOfPaint;
using testing_support::DrainEvents;
using testing_support::MessageLogWnd;
using testing_support::WindowTest;

class WindowPaint : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.CreateTopLevel(40, 30));
    DrainEvents();  // the first paint after showing
    wnd.messages.clear();
  }
  void TearDown() override {
    wnd.DestroyWindow();
    WindowTest::TearDown();
  }
  void FillShown(std::uint32_t pixel) {
    platform::Bitmap* shown = platform::ShownImage(wnd.m_hWnd);
    std::fill(shown->pixels.begin(), shown->pixels.end(), pixel);
  }
  MessageLogWnd wnd;
};

TEST_F(WindowPaint, InvalidationsBeforeAPaintMakeOnePaintErasingOnlyWhenAsked) {
  struct Row {
    BOOL erase[3];
    int erases;
  } rows[] = {{{FALSE, FALSE, FALSE}, 0}, {{FALSE, TRUE, FALSE}, 1}};
  for (const Row& row : rows) {
    wnd.messages.clear();
    for (BOOL erase : row.erase) wnd.InvalidateRect(nullptr, erase);
    EXPECT_EQ(wnd.Count(WM_PAINT), 0) << "painting waits for the event loop";
    DrainEvents();
    EXPECT_EQ(wnd.Count(WM_PAINT), 1);
    EXPECT_EQ(wnd.Count(WM_ERASEBKGND), row.erases);
  }
}

enum class Painting { kBeginEnd, kDefault, kNothing };

// Paints through BeginPaint/EndPaint, through the default handling or not at all, and notes what
// BeginPaint reported.
class PaintingWnd : public MessageLogWnd {
 public:
  Painting painting = Painting::kBeginEnd;
  PAINTSTRUCT last{};
  void OnPaint() {
    if (painting == Painting::kDefault) CWnd::OnPaint();
    if (painting != Painting::kBeginEnd) return;
    BeginPaint(m_hWnd, &last);
    EndPaint(m_hWnd, &last);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaintingWnd, MessageLogWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WindowPaint, BeginPaintValidatesTheInvalidatedArea) {
  wnd.DestroyWindow();
  for (Painting painting : {Painting::kBeginEnd, Painting::kDefault, Painting::kNothing}) {
    const bool validate = painting != Painting::kNothing;
    PaintingWnd painter;
    painter.painting = painting;
    ASSERT_TRUE(painter.CreateTopLevel(40, 30));
    DrainEvents();  // the paints that showing it asks for
    painter.messages.clear();
    CRect first(5, 5, 10, 10), second(20, 2, 25, 8);
    painter.InvalidateRect(first, FALSE);
    painter.InvalidateRect(second, FALSE);
    painter.UpdateWindow();
    painter.UpdateWindow();  // a validated window has nothing more to paint
    DrainEvents();
    EXPECT_EQ(painter.Count(WM_PAINT), validate ? 1 : 3) << "painting " << int(painting);
    if (painting == Painting::kBeginEnd) {
      EXPECT_EQ(CRect(painter.last.rcPaint), CRect(5, 2, 25, 10));
      EXPECT_FALSE(painter.last.fErase);
    }
    painter.DestroyWindow();
  }
}

TEST_F(WindowPaint, DefaultHandlingErasesTheInvalidAreaWithTheBackground) {
  FillShown(0);
  wnd.InvalidateRect(CRect(10, 10, 20, 20), TRUE);
  DrainEvents();
  const platform::Bitmap& shown = *platform::ShownImage(wnd.m_hWnd);
  EXPECT_EQ(shown.At(10, 10), 0xFFFFFFu);
  EXPECT_EQ(shown.At(19, 19), 0xFFFFFFu);
  EXPECT_EQ(shown.At(20, 20), 0u);
  EXPECT_EQ(shown.At(5, 5), 0u);

  wnd.Invalidate(FALSE);  // painting without erasing leaves the pixels alone
  DrainEvents();
  EXPECT_EQ(wnd.Count(WM_PAINT), 2);
  EXPECT_EQ(shown.At(5, 5), 0u);
}

TEST_F(WindowPaint, AHiddenWindowIsPaintedWhenShown) {
  wnd.ShowWindow(SW_HIDE);
  wnd.Invalidate(FALSE);
  DrainEvents();
  EXPECT_EQ(wnd.Count(WM_PAINT), 0);
  wnd.ShowWindow(SW_SHOW);
  DrainEvents();
  EXPECT_EQ(wnd.Count(WM_PAINT), 1);
  EXPECT_EQ(wnd.Count(WM_ERASEBKGND), 1);  // showing exposes everything
}

// A window wholly covered by a sibling paints unseen. Uncovered, a window is painted again where
// it came into view, whether it was wholly or partly covered and whether its painter asked or not:
// what it shows there may be out of date.
TEST_F(WindowPaint, ACoveredWindowPaintsUnseenAndIsPaintedAgainWhereItIsUncovered) {
  PaintingWnd below, partly;
  MessageLogWnd above;
  ASSERT_TRUE(below.Create(nullptr, "below", WS_VISIBLE, CRect(5, 5, 25, 20), &wnd, 1));
  ASSERT_TRUE(partly.Create(nullptr, "partly", WS_VISIBLE, CRect(0, 22, 20, 30), &wnd, 2));
  ASSERT_TRUE(above.Create(nullptr, "above", WS_VISIBLE, CRect(0, 0, 30, 25), &wnd, 3));
  DrainEvents();
  EXPECT_EQ(ClipBoxOfPaint(below), NULLREGION);
  EXPECT_EQ(ClipBoxOfPaint(partly), SIMPLEREGION);
  EXPECT_EQ(ClipBoxOfPaint(above), SIMPLEREGION);
  const struct Row {
    const char* what;
    bool askFirst;  // below's last paint asked what could be seen
  } rows[] = {{"its painter asked", true}, {"its painter did not ask", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    above.ShowWindow(SW_SHOW);
    DrainEvents();
    if (row.askFirst) {
      EXPECT_EQ(ClipBoxOfPaint(below), NULLREGION);
    } else {
      CPaintDC dc(&below);
    }
    below.messages.clear();
    partly.messages.clear();
    above.ShowWindow(SW_HIDE);
    DrainEvents();
    EXPECT_EQ(below.Count(WM_PAINT), 1);
    EXPECT_EQ(CRect(below.last.rcPaint), CRect(0, 0, 20, 15));
    EXPECT_EQ(partly.Count(WM_PAINT), 1);
    EXPECT_EQ(CRect(partly.last.rcPaint), CRect(0, 0, 20, 3)) << "only the part that came into view";
    EXPECT_EQ(ClipBoxOfPaint(below), SIMPLEREGION);
  }
  // Nothing came into view: nothing is painted again.
  below.messages.clear();
  partly.messages.clear();
  wnd.InvalidateRect(nullptr, FALSE);
  DrainEvents();
  EXPECT_EQ(below.Count(WM_PAINT), 0);
  EXPECT_EQ(partly.Count(WM_PAINT), 0);
  above.DestroyWindow();
  partly.DestroyWindow();
  below.DestroyWindow();
}

// The clip box of a device context on an image is the image, in logical coordinates.
TEST_F(WindowPaint, TheClipBoxOfAnImageIsTheImage) {
  platform::Bitmap image(12, 7);
  HDC hdc = platform::CreateBitmapDC(&image);
  SetWindowOrgEx(hdc, -3, 2, nullptr);
  RECT box{};
  EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION);
  EXPECT_EQ(CRect(box), CRect(-3, 2, 9, 9));
  platform::DeleteBitmapDC(hdc);
  EXPECT_EQ(GetClipBox(hdc, &box), ERROR_REGION);
}

}  // namespace
