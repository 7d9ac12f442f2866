// A back buffer as large as a window's client area, blitted whole onto it frame after frame as a
// view presents its scene, lands each frame straight into the window's image, which then holds the
// surface's pixels. Whatever comes between two frames (reading the surface, another surface or a
// paint writing the window, a resize, the window going, the surface going), the surface must
// still hold its last frame, the window must show what that did, and the next frame must show
// whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/afx/core/geometry.h"
#include "platform/afx/frames/wnd.h"
#include "platform/ddraw/ddraw_testing.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"
#include "window_blit_fixture.h"

namespace lent_pixels_test {

constexpr int kWidth = 300, kHeight = 120;
constexpr std::uint32_t kOtherPixel = 0x00070809, kPaintedPixel = 0x00102030;

// Frame k: a cleared board with grid lines and cells, some of which change from frame to frame.
void Scene(CDC& dc, int k) {
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
  for (int x = 0; x < kWidth; x += 12) {
    dc.MoveTo(x, 0);
    dc.LineTo(x, kHeight);
  }
  CBrush brush;
  brush.CreateSolidBrush(RGB(0, 192, 64));
  CBrush* old_brush = dc.SelectObject(&brush);
  for (int cell = 0; cell < 25 * 10; ++cell) {
    const int x = (cell % 25) * 12, y = (cell / 25) * 12;
    if ((cell * 7 + k * (cell % 3)) % 5 < 2) dc.Ellipse(x + 1, y + 1, x + 12, y + 12);
  }
  dc.SelectObject(old_brush);
}

platform::Bitmap Expected(int k) {
  platform::Bitmap image(kWidth, kHeight, 0);
  HDC hdc = platform::CreateBitmapDC(&image);
  Scene(*CDC::FromHandle(hdc), k);
  platform::DeleteBitmapDC(hdc);
  return image;
}

// What happens between two frames.
enum class Between {
  Nothing,
  ReadBack,
  WrittenThroughItsBitmap,
  OtherSurfaceBlits,
  PaintDraws,
  PaintOnlyBlits,
  Resize,
  BlitOnward
};

struct Case {
  std::string name;
  Between between;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class LentPixels : public ddraw_test::WindowBlitTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpWindowBlit("lent pixels", CRect(10, 10, 10 + kWidth, 10 + kHeight), kWidth, kHeight));
    ASSERT_EQ(Shown().width, kWidth);
    ASSERT_EQ(Shown().height, kHeight);
  }
  // Paints frame k on the back buffer and blits it whole onto the whole client area.
  void Present(int k) {
    Paint(m_back, [k](CDC& dc) { Scene(dc, k); });
    RECT dest{m_origin.x, m_origin.y, m_origin.x + kWidth, m_origin.y + kHeight};
    ASSERT_EQ(m_primary->Blt(&dest, m_back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  }
  const platform::Bitmap& Window() const { return *platform::ShownPixels(m_window.m_hWnd); }
  // The first pixel where the window's image differs from `expected`, or "".
  std::string FirstDifference(const platform::Bitmap& expected) const {
    const platform::Bitmap& shown = Window();
    if (shown.width != expected.width || shown.height != expected.height) return "size";
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        if (shown.At(x, y) != expected.At(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
  }
  // Does what comes between frames after frame k, and tells what the window must show then.
  platform::Bitmap Interrupt(Between between, int k) {
    platform::Bitmap shows = Expected(k);
    switch (between) {
      case Between::Nothing:
        break;
      case Between::ReadBack:
        EXPECT_TRUE(Pixels(m_back).pixels == Expected(k).pixels);
        break;
      case Between::WrittenThroughItsBitmap: {
        // The next frame, and a block written on the surface's own pixels in the middle of it.
        HDC hdc = nullptr;
        EXPECT_EQ(m_back->GetDC(&hdc), DD_OK);
        Scene(*CDC::FromHandle(hdc), k + 1);
        platform::Bitmap& own = *platform::BitmapOfDC(hdc);
        shows = Expected(k + 1);
        for (int y = 60; y < 70; ++y)
          for (int x = 200; x < 220; ++x) own.At(x, y) = shows.At(x, y) = kOtherPixel;
        CDC::FromHandle(hdc)->FillSolidRect(0, 0, 5, 5, RGB(0x10, 0x20, 0x30));
        for (int y = 0; y < 5; ++y)
          for (int x = 0; x < 5; ++x) shows.At(x, y) = kPaintedPixel;
        EXPECT_EQ(m_back->ReleaseDC(hdc), DD_OK);
        RECT dest{m_origin.x, m_origin.y, m_origin.x + kWidth, m_origin.y + kHeight};
        EXPECT_EQ(m_primary->Blt(&dest, m_back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
        break;
      }
      case Between::OtherSurfaceBlits: {
        IDirectDrawSurface7* other = Offscreen(40, 30);
        Paint(other, [](CDC& dc) { dc.FillSolidRect(0, 0, 40, 30, RGB(7, 8, 9)); });
        RECT dest{m_origin.x + 50, m_origin.y + 20, m_origin.x + 90, m_origin.y + 50};
        EXPECT_EQ(m_primary->Blt(&dest, other, nullptr, DDBLT_WAIT, nullptr), DD_OK);
        other->Release();
        for (int y = 20; y < 50; ++y)
          for (int x = 50; x < 90; ++x) shows.At(x, y) = kOtherPixel;
        break;
      }
      case Between::PaintDraws:
      case Between::PaintOnlyBlits: {
        ::InvalidateRect(m_window.m_hWnd, nullptr, FALSE);
        PAINTSTRUCT ps{};
        HDC hdc = ::BeginPaint(m_window.m_hWnd, &ps);
        // A view's paint: the next frame is presented from inside it.
        Present(k + 1);
        shows = Expected(k + 1);
        if (between == Between::PaintDraws) {
          CDC::FromHandle(hdc)->FillSolidRect(100, 10, 30, 30, RGB(0x10, 0x20, 0x30));
          for (int y = 10; y < 40; ++y)
            for (int x = 100; x < 130; ++x) shows.At(x, y) = kPaintedPixel;
        }
        ::EndPaint(m_window.m_hWnd, &ps);
        EXPECT_TRUE(Pixels(m_back).pixels == Expected(k + 1).pixels) << "the surface after the paint";
        break;
      }
      case Between::Resize:
        // Smaller and back: the window's image is made anew twice, and keeps only what stayed in
        // view; the rest shows the window's background until the next frame.
        platform::ResizeWindowFrameForTesting(m_window.m_hWnd, kWidth - 40, kHeight - 10);
        platform::ResizeWindowFrameForTesting(m_window.m_hWnd, kWidth, kHeight);
        EXPECT_EQ(Window().width, kWidth);
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x)
            if (x >= kWidth - 40 || y >= kHeight - 10) shows.At(x, y) = 0x00FFFFFF;
        break;
      case Between::BlitOnward: {
        IDirectDrawSurface7* other = Offscreen(kWidth, kHeight);
        EXPECT_EQ(other->Blt(nullptr, m_back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
        EXPECT_TRUE(Pixels(other).pixels == Expected(k).pixels) << "the copy of the surface";
        other->Release();
        break;
      }
    }
    return shows;
  }
};

TEST_P(LentPixels, EachFrameShowsWholeAndTheSurfaceKeepsIt) {
  const Case& c = GetParam();
  const std::uint64_t in_place_before = platform::ddraw::FramesLandedInPlace();
  int frames = 0;
  platform::Bitmap last;  // the surface's last frame
  for (int k = 0; k < 9; ++k, ++frames) {
    Present(k);
    last = Expected(k);
    ASSERT_EQ(FirstDifference(last), "") << "frame " << k;
    if (k % 3 != 1) continue;
    const platform::Bitmap shows = Interrupt(c.between, k);
    ASSERT_EQ(FirstDifference(shows), "") << "after frame " << k;
    switch (c.between) {
      case Between::Nothing:
        continue;  // not even a look at the surface: that would come between frames too
      case Between::WrittenThroughItsBitmap:
        ++k, ++frames;
        last = shows;
        EXPECT_TRUE(Pixels(m_back).pixels == shows.pixels) << "the surface after frame " << k;
        continue;
      case Between::PaintDraws:
      case Between::PaintOnlyBlits:
        ++k, ++frames;
        last = Expected(k);
        break;
      default:
        break;
    }
    EXPECT_TRUE(Pixels(m_back).pixels == Expected(k).pixels) << "the surface after frame " << k;
  }
  EXPECT_TRUE(Pixels(m_back).pixels == last.pixels) << "the surface at the end";
  // Every frame but the first (which shows everything) lands in place, unless something wrote the
  // window or wrote or read the surface's own pixels since the frame before.
  const std::uint64_t in_place = platform::ddraw::FramesLandedInPlace() - in_place_before;
  EXPECT_GE(in_place, 3u);
  if (c.between == Between::Nothing) {
    EXPECT_EQ(in_place, std::uint64_t(frames - 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LentPixels,
    testing::Values(Case{"NothingBetween", Between::Nothing}, Case{"SurfaceReadBack", Between::ReadBack},
                    Case{"WrittenThroughItsBitmap", Between::WrittenThroughItsBitmap},
                    Case{"OtherSurfaceBlitsOntoTheWindow", Between::OtherSurfaceBlits},
                    Case{"PaintDrawsOnTheWindow", Between::PaintDraws}, Case{"PaintOnlyBlits", Between::PaintOnlyBlits},
                    Case{"WindowResized", Between::Resize}, Case{"SurfaceBlitOntoAnother", Between::BlitOnward}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The window going first gives the surface its pixels back; the surface going first leaves the
// window nothing to give back to (under the address sanitiser, a dangling lender shows).
TEST_F(LentPixels, EitherMayGoFirst) {
  Present(0);
  Present(1);
  m_window.DestroyWindow();
  EXPECT_TRUE(Pixels(m_back).pixels == Expected(1).pixels);

  CWnd second;
  ASSERT_TRUE(second.CreateEx(0, nullptr, "second", WS_VISIBLE, CRect(10, 10, 10 + kWidth, 10 + kHeight), nullptr, 0));
  ASSERT_EQ(m_clipper->SetHWnd(0, second.m_hWnd), DD_OK);
  const std::uint64_t in_place_before = platform::ddraw::FramesLandedInPlace();
  Present(2);
  Present(3);
  EXPECT_EQ(platform::ddraw::FramesLandedInPlace() - in_place_before, 1u);
  m_back->Release();
  m_back = nullptr;
  ::InvalidateRect(second.m_hWnd, nullptr, FALSE);
  PAINTSTRUCT ps{};
  HDC hdc = ::BeginPaint(second.m_hWnd, &ps);
  CDC::FromHandle(hdc)->FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
  ::EndPaint(second.m_hWnd, &ps);
  const platform::Bitmap& shown = *platform::ShownPixels(second.m_hWnd);
  EXPECT_EQ(shown.At(0, 0), 0x00010203u);
  EXPECT_EQ(shown.At(20, 20), Expected(3).At(20, 20));
  second.DestroyWindow();
}

}  // namespace lent_pixels_test
