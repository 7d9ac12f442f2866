// A surface's released drawing lands when it is next read; a blit to the screen lands it band by
// band and copies each band straight on. Whatever the path, the window must show exactly what
// drawing the same calls directly and then copying the frame would show.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/afx/core/geometry.h"
#include "platform/afx/frames/wnd.h"
#include "platform/ddraw/blit.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"
#include "window_blit_fixture.h"

namespace held_landing_test {

using ddraw_test::kUntouched;
// Wide enough that a band has few rows: the surface lands in seven bands.
constexpr int kWidth = 1200, kHeight = 100;

// Frame k of a scene that, like the Life view, clears, draws grid lines and then cells, some of
// which change from one frame to the next: some bands land unchanged, some in runs, some whole.
void Scene(CDC& dc, int k) {
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
  for (int x = 0; x < kWidth; x += 24) {
    dc.MoveTo(x, 0);
    dc.LineTo(x, kHeight);
  }
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush brush;
  brush.CreateSolidBrush(RGB(0, 192, 64));
  CPen* old_pen = dc.SelectObject(&pen);
  CBrush* old_brush = dc.SelectObject(&brush);
  for (int cell = 0; cell < 50 * 4; ++cell) {
    const int x = (cell % 50) * 24, y = (cell / 50) * 24;
    // Rows of cells 0 and 2 never change; row 1 changes in a few places, row 3 everywhere.
    const bool alive = cell / 50 == 3 ? (cell + k) % 2 == 0 : cell / 50 == 1 ? (cell % 17 == k % 17) : cell % 3 == 0;
    if (alive) dc.Ellipse(x + 1, y + 1, x + 24, y + 24);
  }
  dc.SelectObject(old_pen);
  dc.SelectObject(old_brush);
  dc.MoveTo(k * 37 % kWidth, 0);  // a diagonal that moves across every band
  dc.LineTo((k * 37 + 300) % kWidth, kHeight);
}

struct Case {
  std::string name;
  RECT from;     // of the surface
  POINT at;      // where its top-left corner lands in the client area
  bool cleared;  // whether something else writes the surface between frames
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class HeldLanding : public ddraw_test::WindowBlitTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    // The window is smaller than the surface, so that blits reach past its edges.
    ASSERT_NO_FATAL_FAILURE(SetUpWindowBlit("held landing", CRect(0, 0, 1000, 90), kWidth, kHeight));
    m_expectedShown = Shown();
  }
  // Paints frame k on the surface, and directly on the expected image of it.
  void PaintFrame(int k) {
    Paint(m_back, [k](CDC& dc) { Scene(dc, k); });
    HDC hdc = platform::CreateBitmapDC(&m_expectedBack);
    Scene(*CDC::FromHandle(hdc), k);
    platform::DeleteBitmapDC(hdc);
  }
  void Blit(const Case& c) {
    const LONG w = c.from.right - c.from.left, h = c.from.bottom - c.from.top;
    RECT dest{m_origin.x + c.at.x, m_origin.y + c.at.y, m_origin.x + c.at.x + w, m_origin.y + c.at.y + h};
    RECT from = c.from;
    ASSERT_EQ(m_primary->Blt(&dest, m_back, &from, DDBLT_WAIT, nullptr), DD_OK);
    platform::ddraw::StretchCopy(m_expectedBack, {from.left, from.top, from.right, from.bottom}, m_expectedShown,
                                 {c.at.x, c.at.y, c.at.x + w, c.at.y + h});
  }
  // The first pixel where the window's image differs from the expected one, or "".
  std::string FirstDifference() const {
    const platform::Bitmap& shown = *platform::ShownPixels(m_window.m_hWnd);
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        if (shown.At(x, y) != m_expectedShown.At(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
  }

  platform::Bitmap m_expectedBack{kWidth, kHeight, 0x00000000}, m_expectedShown;
};

TEST_P(HeldLanding, ShowsWhatDrawingAndThenCopyingShows) {
  const Case& c = GetParam();
  for (int k = 0; k < 12; ++k) {
    PaintFrame(k);
    // The same frame twice now and then: the second lands nothing.
    if (k % 4 == 3) PaintFrame(k);
    if (c.cleared && k % 3 == 2) {
      IDirectDrawSurface7* other = Offscreen(40, 30);
      Paint(other, [](CDC& dc) { dc.FillSolidRect(0, 0, 40, 30, RGB(7, 8, 9)); });
      RECT part{500, 20, 540, 50};
      ASSERT_EQ(m_back->Blt(&part, other, nullptr, DDBLT_WAIT, nullptr), DD_OK);
      other->Release();
      platform::ddraw::StretchCopy(platform::Bitmap(40, 30, 0x00070809), {0, 0, 40, 30}, m_expectedBack,
                                   {500, 20, 540, 50});
    }
    Blit(c);
    ASSERT_EQ(FirstDifference(), "") << "frame " << k;
  }
  // The surface itself holds the last frame too.
  const platform::Bitmap back = Pixels(m_back);
  EXPECT_TRUE(back.pixels == m_expectedBack.pixels);
}

INSTANTIATE_TEST_SUITE_P(Blits, HeldLanding,
                         testing::Values(Case{"Whole", {0, 0, kWidth, kHeight}, {0, 0}, false},
                                         // A part of the surface, reaching past the window's right and bottom edges.
                                         Case{"PartPastTheEdges", {150, 10, 1150, 95}, {30, 20}, false},
                                         // Reaching past the window's left and top edges.
                                         Case{"PartBeforeTheEdges", {0, 0, 900, 80}, {-40, -30}, false},
                                         // The surface written by a blit between landings: its landing is forgotten.
                                         Case{"WrittenBetweenFrames", {0, 0, kWidth, kHeight}, {-10, 5}, true}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A released drawing that is never blit lands when the surface is next read or drawn on.
TEST_F(HeldLanding, LandsWhenReadOrDrawnOnAgainWithoutABlit) {
  PaintFrame(1);
  EXPECT_TRUE(Pixels(m_back).pixels == m_expectedBack.pixels);
  PaintFrame(2);
  PaintFrame(3);  // the next device context lands frame 2 first
  EXPECT_TRUE(Pixels(m_back).pixels == m_expectedBack.pixels);
  // A blit from the surface onto another surface reads it.
  PaintFrame(4);
  IDirectDrawSurface7* other = Offscreen(kWidth, kHeight);
  ASSERT_EQ(other->Blt(nullptr, m_back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  EXPECT_TRUE(Pixels(other).pixels == m_expectedBack.pixels);
  other->Release();
  // A lost surface keeps what it was given until it is restored, and lands it then.
  PaintFrame(5);
  platform::ddraw::LoseAllSurfaces();
  EXPECT_EQ(m_primary->Blt(nullptr, m_back, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);
  ASSERT_EQ(m_back->Restore(), DD_OK);
  ASSERT_EQ(m_primary->Restore(), DD_OK);
  EXPECT_TRUE(Pixels(m_back).pixels == m_expectedBack.pixels);
}

}  // namespace held_landing_test
