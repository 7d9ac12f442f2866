#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/afx/core/geometry.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"
#include "window_blit_fixture.h"

namespace {

using ddraw_test::kUntouched;

// A primary surface with a clipper bound to a 40 × 30 window placed away from the screen's corner,
// and a 10 × 6 back buffer whose pixel (x, y) has the value 100·y + x + 1.
class PrimaryBlit : public ddraw_test::WindowBlitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpWindowBlit("blit target", CRect(50, 40, 90, 70), 10, 6));
    ASSERT_EQ(Shown().width, 40);
    ASSERT_EQ(Shown().height, 30);
    Paint(m_back, [](CDC& dc) {
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
          dc.FillSolidRect(x, y, 1, 1, platform::ColorFromPixel(std::uint32_t(100 * y + x + 1)));
    });
  }
  // Blits the whole back buffer with its top-left corner at this client position.
  HRESULT BlitAt(int x, int y) {
    RECT dest{m_origin.x + x, m_origin.y + y, m_origin.x + x + 10, m_origin.y + y + 6};
    return m_primary->Blt(&dest, m_back, nullptr, DDBLT_WAIT, nullptr);
  }
  // Client pixels that the blit changed, with the back-buffer pixel each shows (x, y, value).
  std::vector<std::tuple<int, int, std::uint32_t>> Changed() {
    std::vector<std::tuple<int, int, std::uint32_t>> changed;
    const platform::Bitmap& shown = Shown();
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        if (shown.At(x, y) != kUntouched) changed.push_back({x, y, shown.At(x, y)});
    return changed;
  }
};

TEST_F(PrimaryBlit, LandsInWhatTheWindowShowsAtClientCoordinates) {
  ASSERT_EQ(BlitAt(3, 2), DD_OK);
  const auto changed = Changed();
  ASSERT_EQ(changed.size(), 60u);
  EXPECT_EQ(changed.front(), std::make_tuple(3, 2, 1u));
  EXPECT_EQ(changed.back(), std::make_tuple(12, 7, 510u));
}

TEST_F(PrimaryBlit, IsClippedToTheWindow) {
  ASSERT_EQ(BlitAt(35, 27), DD_OK);  // only 5 × 3 of it lies on the window
  const auto changed = Changed();
  ASSERT_EQ(changed.size(), 15u);
  EXPECT_EQ(changed.front(), std::make_tuple(35, 27, 1u));
  EXPECT_EQ(changed.back(), std::make_tuple(39, 29, 205u));
  ASSERT_EQ(BlitAt(-9, -5), DD_OK);  // its bottom-right pixel reaches the client's corner
  EXPECT_EQ(Shown().At(0, 0), 510u);
  ASSERT_EQ(BlitAt(-2000000000, 40), DD_OK);  // nowhere on the window
  EXPECT_EQ(Changed().size(), 16u);
}

TEST_F(PrimaryBlit, ShowsNothingWithoutABoundWindowOrAClipper) {
  ASSERT_EQ(m_clipper->SetHWnd(0, nullptr), DD_OK);
  EXPECT_EQ(BlitAt(0, 0), DDERR_NOCLIPLIST);
  ASSERT_EQ(m_primary->SetClipper(nullptr), DD_OK);
  EXPECT_EQ(m_primary->SetClipper(nullptr), DDERR_NOCLIPPERATTACHED);
  EXPECT_EQ(BlitAt(0, 0), DD_OK);  // onto the screen itself, which no window of ours shows
  EXPECT_EQ(m_primary->Blt(nullptr, m_back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  EXPECT_TRUE(Changed().empty());
  HDC hdc = nullptr;
  EXPECT_EQ(m_primary->GetDC(&hdc), DDERR_UNSUPPORTED);
  EXPECT_EQ(m_back->Blt(nullptr, m_primary, nullptr, DDBLT_WAIT, nullptr), DDERR_UNSUPPORTED);
}

// A blit compares only the rows of the source that changed since its last blit to the same place,
// trusting the window's image to be as that blit left it. Whatever else writes that image must
// make the next blit compare everything again.
TEST_F(PrimaryBlit, AFrameBlitAgainRepairsWhateverWroteOverTheWindowsImage) {
  auto paint_over = [this](bool blit_while_painting) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(m_window.m_hWnd, &ps);
    CDC::FromHandle(hdc)->FillSolidRect(0, 0, 40, 30, RGB(1, 2, 3));
    if (blit_while_painting) {
      EXPECT_EQ(BlitAt(3, 2), DD_OK);
      EXPECT_EQ(platform::ShownPixels(m_window.m_hWnd)->At(3, 2), 1u);  // read without counting as a write
      CDC::FromHandle(hdc)->FillSolidRect(0, 0, 40, 30, RGB(4, 5, 6));
    }
    EndPaint(m_window.m_hWnd, &ps);
  };
  const std::vector<std::function<void()>> ways{
      [&] { paint_over(false); },
      [&] { paint_over(true); },  // the blit inside the paint, then more of the paint's own
      [&] { Shown().At(5, 4) = 0; },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    ASSERT_EQ(BlitAt(3, 2), DD_OK);
    ways[i]();
    ASSERT_EQ(BlitAt(3, 2), DD_OK);  // the same unchanged frame
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(Shown().At(3 + x, 2 + y), std::uint32_t(100 * y + x + 1)) << "way " << i << " at " << x << "," << y;
  }
}

// The rows that changed are blit, whether drawn anew or copied in from another surface, and the
// rows that did not change stay as they are.
TEST_F(PrimaryBlit, ShowsEachNewFrameOfTheSameSource) {
  ASSERT_EQ(BlitAt(3, 2), DD_OK);
  Paint(m_back, [](CDC& dc) { dc.FillSolidRect(4, 3, 1, 1, RGB(9, 9, 9)); });
  ASSERT_EQ(BlitAt(3, 2), DD_OK);
  EXPECT_EQ(Shown().At(7, 5), platform::PixelFromColor(RGB(9, 9, 9)));
  EXPECT_EQ(Shown().At(3, 2), 1u);
  IDirectDrawSurface7* other = Offscreen(10, 6);
  Paint(other, [](CDC& dc) { dc.FillSolidRect(0, 0, 10, 6, RGB(0, 0, 7)); });
  ASSERT_EQ(m_back->Blt(nullptr, other, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  other->Release();
  ASSERT_EQ(BlitAt(3, 2), DD_OK);
  EXPECT_EQ(Shown().At(3, 2), 7u);
  EXPECT_EQ(Shown().At(12, 7), 7u);
}

// A wide surface lands a frame that grows a column at a time in each of its 96 blocks of 40
// columns, many times between two blits, in more parts than a surface keeps apart: the one blit
// after them still shows the whole last frame.
TEST_F(PrimaryBlit, ShowsTheLastOfManyLandingsOfAWideSurface) {
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "wide", WS_VISIBLE, CRect(0, 0, 3840, 30), nullptr, 0));
  ASSERT_EQ(m_clipper->SetHWnd(0, window.m_hWnd), DD_OK);
  POINT origin{0, 0};
  ::ClientToScreen(window.m_hWnd, &origin);
  IDirectDrawSurface7* wide = Offscreen(3840, 30);
  auto frame = [&](int columns) {
    Paint(wide, [columns](CDC& dc) {
      dc.FillSolidRect(0, 0, 3840, 30, RGB(255, 255, 255));
      for (int block = 0; block < 3840; block += 40)
        for (int x = 0; x < columns; ++x)
          for (int y = 0; y < 30; ++y) dc.FillSolidRect(block + x, y, 1, 1, RGB(x, y, block / 40));
    });
  };
  RECT dest{origin.x, origin.y, origin.x + 3840, origin.y + 30};
  frame(0);
  ASSERT_EQ(m_primary->Blt(&dest, wide, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  for (int columns = 1; columns <= 30; ++columns) frame(columns);
  ASSERT_EQ(m_primary->Blt(&dest, wide, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  wide->Release();
  const platform::Bitmap& shown = *platform::ShownImage(window.m_hWnd);
  ASSERT_EQ(shown.width, 3840);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 3840; ++x) {
      const COLORREF color = x % 40 < 30 ? RGB(x % 40, y, x / 40) : RGB(255, 255, 255);
      ASSERT_EQ(shown.At(x, y), platform::PixelFromColor(color)) << x << "," << y;
    }
  window.DestroyWindow();
}

TEST_F(PrimaryBlit, AGoneWindowShowsNothingAndNothingBreaks) {
  m_window.DestroyWindow();
  EXPECT_EQ(BlitAt(0, 0), DD_OK);
}

}  // namespace
