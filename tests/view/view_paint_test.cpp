#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/afx/frames/paint_dc.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/messages.h"
#include "platform/win32/window_display.h"
#include "res/resource.h"
#include "support/event_loop.h"
#include "view_fixture.h"

namespace view_test {
namespace {

// A COLORREF (0x00BBGGRR) as the pixel (0x00RRGGBB) it paints.
constexpr std::uint32_t PixelOf(COLORREF cr) { return ((cr & 0xFF) << 16) | (cr & 0xFF00) | ((cr >> 16) & 0xFF); }

bool Shows(const CKestruneView& view, std::uint32_t pixel) {
  const platform::Bitmap* shown = platform::ShownImage(view.m_hWnd);
  return shown && std::find(shown->pixels.begin(), shown->pixels.end(), pixel) != shown->pixels.end();
}

constexpr COLORREF kSortColor = 0x00302010;
constexpr COLORREF kLifeColor = 0x00605040;

// A paint shows the view's own scene, and only that one, on what the window shows.
TEST_F(ViewTest, PaintShowsTheSceneOfTheViewsMode) {
  const struct Row {
    const char* title;
    int mode;  // as a right click leaves a Sort view, or −1 for the mode the title gave
    bool bars;
  } rows[] = {{"Sort2", -1, true}, {"Sort2", MODE_QUICK, true}, {"Life2", -1, false}};
  for (const Row& row : rows) {
    ViewHarness h(row.title);
    h.ResizeFrame(400, 300);
    h.Doc().m_crSortColor = kSortColor;
    h.Doc().m_crLifeColor = kLifeColor;
    h.InitialUpdate();
    if (row.mode >= 0) h.View().m_nMode = row.mode;
    h.View().PaintNow();
    EXPECT_EQ(Shows(h.View(), PixelOf(kSortColor)), row.bars) << row.title;
    EXPECT_EQ(Shows(h.View(), PixelOf(kLifeColor)), !row.bars) << row.title;
    const RECT rc = h.ViewClientRect();
    EXPECT_EQ(h.View().m_rcClient.right, rc.right) << row.title;
    EXPECT_EQ(h.View().m_rcClient.bottom, rc.bottom) << row.title;
  }
}

// Beginning to paint with an erase pending leaves what the window shows as it was.
TEST_F(ViewTest, EraseLeavesTheShownSceneInPlace) {
  ViewHarness h("Sort1");
  h.ResizeFrame(400, 300);
  h.Doc().m_crSortColor = kSortColor;
  h.InitialUpdate();
  h.View().PaintNow();
  const platform::Bitmap before = *platform::ShownImage(h.View().m_hWnd);
  h.View().Invalidate(TRUE);
  { CPaintDC dc(&h.View()); }
  EXPECT_EQ(platform::ShownImage(h.View().m_hWnd)->pixels, before.pixels);
}

// A repaint tick of a view that a window wholly covers draws no scene; once uncovered, the view
// shows the scene as it is then.
TEST_F(ViewTest, ACoveredViewDrawsNoSceneUntilItIsUncovered) {
  ViewHarness h("Sort1");
  h.ResizeFrame(400, 300);
  h.Doc().m_crSortColor = kSortColor;
  h.InitialUpdate();
  testing_support::DrainEvents();
  CWnd cover;
  ASSERT_TRUE(cover.Create(nullptr, "cover", WS_VISIBLE, CRect(0, 0, 2000, 2000), &h.Frame(), 77));
  testing_support::DrainEvents();
  platform::Bitmap* shown = platform::ShownImage(h.View().m_hWnd);
  std::fill(shown->pixels.begin(), shown->pixels.end(), 0x00123456u);
  h.View().SendMessage(WM_TIMER, REPAINT_TIMER_ID, 0);
  EXPECT_FALSE(Shows(h.View(), PixelOf(kSortColor))) << "drawn while covered";

  cover.DestroyWindow();
  testing_support::DrainEvents();
  EXPECT_TRUE(Shows(h.View(), PixelOf(kSortColor)));
  EXPECT_FALSE(Shows(h.View(), 0x00123456u));
}

TEST_F(ViewTest, CursorIsTheCellCursorInEitherScene) {
  for (const char* title : {"Sort1", "Life1"}) {
    ViewHarness h(title);
    h.InitialUpdate();
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    const LRESULT handled =
        h.View().SendMessage(WM_SETCURSOR, WPARAM(h.View().m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_TRUE(handled) << title;
    EXPECT_EQ(platform::CursorIdForTesting(platform::CurrentCursorForTesting()), IDC_CELL_CURSOR) << title;
  }
}

}  // namespace
}  // namespace view_test
