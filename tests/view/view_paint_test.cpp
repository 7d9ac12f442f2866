#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/paint_dc.h"
#include "platform/win32/window_display.h"
#include "res/resource.h"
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
