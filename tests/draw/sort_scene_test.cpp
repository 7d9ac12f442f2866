// The Sort scene: bar lengths in double precision, pitch and thickness, white between and below.
#include <climits>

#include "presenter_fixture.h"

namespace {

using draw_test::kWhite;
using draw_test::PresenterTest;
using draw_test::TestWindow;

constexpr COLORREF kBarColor = RGB(0, 0, 255);
constexpr std::uint32_t kBarPixel = 0x000000FF;

// What the scene must show: bar i covers x < length[i] and rows i·pitch .. i·pitch + thickness − 1.
void ExpectBars(const platform::Bitmap& image, int pitch, int thickness, const std::vector<int>& lengths) {
  long wrong = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int bar = pitch > 0 ? y / pitch : 30;
      const bool inBar = bar < 30 && y % pitch < thickness && x < lengths[std::size_t(bar)];
      if (image.At(x, y) != (inBar ? kBarPixel : kWhite) && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << image.At(x, y);
    }
  EXPECT_EQ(wrong, 0);
}

class SortSceneTest : public PresenterTest {
 protected:
  platform::Bitmap Paint(TestWindow& window, const std::vector<int>& values) {
    EXPECT_TRUE(m_draw.Init(window.hwnd()));
    RECT rc = window.ClientRect();
    m_draw.DrawSort(values.data(), kBarColor, &rc);
    return draw_test::BackBuffer(m_draw);
  }
  CDirectXDraw m_draw;
};

TEST_F(SortSceneTest, BarsAt600By450) {
  TestWindow window(600, 450);
  std::vector<int> values(30, 15);  // 15 / 30.0 · 600 = 300 exactly
  const int given[] = {1, 11, 22, 29, 30};
  std::copy(std::begin(given), std::end(given), values.begin());
  std::vector<int> lengths(30, 300);
  // Not the integer quotient v·600/30: 11 gives 219 and 22 gives 439.
  const int expected[] = {20, 219, 439, 580, 600};
  std::copy(std::begin(expected), std::end(expected), lengths.begin());

  const platform::Bitmap back = Paint(window, values);
  ASSERT_EQ(back.width, 600);
  ExpectBars(back, 15, 12, lengths);

  m_draw.Present();
  EXPECT_EQ(window.Shown().pixels, back.pixels);
}

TEST_F(SortSceneTest, ValuesOutsideTheRangeGiveAFullBarOrNone) {
  TestWindow window(300, 60);  // pitch 2, thickness 1
  std::vector<int> values(30, 0);
  const int given[] = {-7, 1000, INT_MAX, INT_MIN, 31, 0, -1};
  std::copy(std::begin(given), std::end(given), values.begin());
  std::vector<int> lengths(30, 0);
  lengths[1] = lengths[2] = lengths[4] = 300;
  ExpectBars(Paint(window, values), 2, 1, lengths);
}

TEST_F(SortSceneTest, BelowThirtyRowsOnlyTheWhiteFillShows) {
  for (int height : {29, 1}) {
    SCOPED_TRACE(height);
    TestWindow window(200, height);
    const platform::Bitmap back = Paint(window, std::vector<int>(30, 30));
    ASSERT_EQ(back.height, height);
    // A new back buffer is black: every pixel must have been filled.
    EXPECT_EQ(std::count(back.pixels.begin(), back.pixels.end(), kWhite), long(back.pixels.size()));
    m_draw.Release();
  }
}

}  // namespace
