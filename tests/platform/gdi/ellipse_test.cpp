/*
 * Draws ellipses through a device context and reads the bitmap back to check shape, outline and
 * fill. A parameterised test holds boxes of many sizes to general rules; the plain tests then pin
 * one exact picture, empty and swapped boxes, and the colours used when nothing was selected.
 * Painted pixels are told by differing from the background, so pen and brush must not have its
 * colour.
 */
#include <gtest/gtest.h>

#include "canvas.h"

namespace {

using gdi_test::BoundsOf;
using gdi_test::Box;
using gdi_test::Canvas;

constexpr std::uint32_t kOutlinePen = 0x00C0C0C0, kInsideFill = 0x000000FF;

// The pen and brush outlive the device context, so that they can be deleted.
struct Painted {
  CPen pen{PS_SOLID, 1, RGB(0xC0, 0xC0, 0xC0)};
  CBrush brush;
  // Must stay the last member: members are destroyed in reverse order, so the context goes before
  // the pen and brush selected into it.
  Canvas canvas{48, 40};
  Painted() {
    brush.CreateSolidBrush(RGB(0, 0, 0xFF));
    canvas.dc->SelectObject(&pen);
    canvas.dc->SelectObject(&brush);
  }
};

struct Box4 {
  RECT r;
};
void PrintTo(const Box4& b, std::ostream* os) {
  *os << b.r.left << ',' << b.r.top << ',' << b.r.right << ',' << b.r.bottom;
}

class EllipseBox : public testing::TestWithParam<Box4> {};

// Inside the box, touching all four sides, mirror-symmetric, rows and columns without gaps, and
// outlined: a pixel has the pen's colour exactly when a side neighbour lies outside the shape.
TEST_P(EllipseBox, StaysInsideTouchesEverySideAndIsSymmetric) {
  const RECT r = GetParam().r;
  Painted p;
  p.canvas.dc->Ellipse(r.left, r.top, r.right, r.bottom);
  const platform::Bitmap& image = p.canvas.image;
  EXPECT_EQ(BoundsOf(p.canvas.Painted()), (Box{r.left, r.top, r.right - 1, r.bottom - 1}));
  // Contains comes first because edge pixels ask for neighbours outside the bitmap, such as x = −1
  // for the box at (0, 0).
  auto in = [&](int x, int y) { return image.Contains(x, y) && image.At(x, y) != gdi_test::kBackground; };
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      // right and bottom are exclusive, hence the −1: in a box from 10 to 22, column 10 mirrors to
      // 21.
      const int mx = r.left + r.right - 1 - x, my = r.top + r.bottom - 1 - y;
      ASSERT_EQ(in(x, y), in(mx, y)) << x << "," << y;
      ASSERT_EQ(in(x, y), in(x, my)) << x << "," << y;
      if (!in(x, y)) continue;
      const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
      ASSERT_EQ(image.At(x, y), edge ? kOutlinePen : kInsideFill) << x << "," << y;
      // No gaps: the row's painted pixels are one run, and so are the column's.
      if (in(x - 1, y) || x == r.left) continue;
      // Reached only where a run starts. Pixel x − 1 is known to be unpainted, so a painted one
      // further left would be a second run.
      for (int left = r.left; left < x - 1; ++left) ASSERT_FALSE(in(left, y)) << x << "," << y;
    }
  }
  for (int x = r.left; x < r.right; ++x) {
    for (int y = r.top + 1; y < r.bottom; ++y) {
      if (!in(x, y) || in(x, y - 1)) continue;
      for (int above = r.top; above < y - 1; ++above) ASSERT_FALSE(in(x, above)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseBox,
                         testing::Values(Box4{{10, 20, 22, 30}}, Box4{{0, 0, 5, 5}}, Box4{{3, 4, 4, 5}},
                                         Box4{{3, 4, 5, 6}}, Box4{{1, 1, 2, 30}}, Box4{{1, 1, 40, 3}},
                                         Box4{{2, 2, 45, 37}}, Box4{{5, 6, 14, 9}}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // negative coordinates would need another spelling.
                           const RECT& r = info.param.r;
                           return "Box" + std::to_string(r.left) + "_" + std::to_string(r.top) + "_" +
                                  std::to_string(r.right) + "_" + std::to_string(r.bottom);
                         });

TEST(Ellipse, SmallCircleHasItsShape) {
  Painted p;
  p.canvas.dc->Ellipse(1, 1, 6, 6);
  EXPECT_EQ(p.canvas.Picture(0, 0, 7, 7, {{kOutlinePen, 'o'}, {kInsideFill, '#'}}),
            ".......\n"
            "..ooo..\n"
            ".o###o.\n"
            ".o###o.\n"
            ".o###o.\n"
            "..ooo..\n"
            ".......\n");
}

// Equal opposite sides enclose no pixels. The corners (22, 30) and (10, 20) give the same bounds
// as (10, 20, 22, 30): columns 10..21, rows 20..29.
TEST(Ellipse, EmptyBoxDrawsNothingAndSwappedSidesDrawTheSame) {
  Painted p;
  p.canvas.dc->Ellipse(10, 5, 10, 15);
  p.canvas.dc->Ellipse(10, 5, 20, 5);
  EXPECT_TRUE(p.canvas.Painted().empty());
  p.canvas.dc->Ellipse(22, 30, 10, 20);
  EXPECT_EQ(BoundsOf(p.canvas.Painted()), (Box{10, 20, 21, 29}));
}

TEST(Ellipse, DefaultsAreBlackPenAndWhiteBrush) {
  Canvas canvas;
  canvas.dc->Ellipse(0, 0, 9, 9);
  EXPECT_EQ(canvas.image.At(0, 4), 0x000000u);
  EXPECT_EQ(canvas.image.At(4, 4), 0xFFFFFFu);
}

}  // namespace
