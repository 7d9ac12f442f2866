/*
 * Paints solid rectangles, lines and ellipses on a small bitmap and checks which pixels changed.
 * The tests cover a rectangle's extent and its clipping, the shift that a window origin gives to
 * drawing, and coordinates at the limits of int. Within a test the origin and the painting carry
 * over from call to call, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "canvas.h"

namespace {

using gdi_test::BoundsOf;
using gdi_test::Box;
using gdi_test::Canvas;

struct FillCase {
  int x, y, cx, cy;
  Box covered;  // empty when nothing is painted
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.x << ',' << c.y << ' ' << c.cx << 'x' << c.cy; }

class FillSolidRectTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillSolidRectTest, CoversExactlyItsExtent) {
  const FillCase& c = GetParam();
  Canvas canvas;
  canvas.dc->FillSolidRect(c.x, c.y, c.cx, c.cy, RGB(1, 2, 3));
  const auto painted = canvas.Painted();
  EXPECT_EQ(BoundsOf(painted), c.covered);
  const Box& b = c.covered;
  // Bounds alone would miss holes, so the count must match too: 5 × 2 at (3, 4) has bounds 3..7
  // and 4..5 and ten pixels.
  EXPECT_EQ(int(painted.size()), b.right < b.left ? 0 : (b.right - b.left + 1) * (b.bottom - b.top + 1));
  for (auto [x, y] : painted) ASSERT_EQ(canvas.image.At(x, y), 0x010203u);
}

// The sixth case spans x −7..2 and y 30..39, of which the 40 × 32 bitmap keeps 0..2 and 30..31.
INSTANTIATE_TEST_SUITE_P(Extents, FillSolidRectTest,
                         testing::Values(FillCase{3, 4, 5, 2, {3, 4, 7, 5}}, FillCase{0, 0, 1, 1, {0, 0, 0, 0}},
                                         FillCase{5, 5, 0, 9, {}}, FillCase{5, 5, 9, 0, {}}, FillCase{5, 5, -3, 4, {}},
                                         FillCase{-7, 30, 10, 10, {0, 30, 2, 31}},
                                         FillCase{-7, -7, 1000, 1000, {0, 0, 39, 31}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FillSolidRect, TakesARectangle) {
  Canvas canvas;
  const RECT r{2, 3, 6, 5};
  canvas.dc->FillSolidRect(&r, RGB(9, 9, 9));
  EXPECT_EQ(BoundsOf(canvas.Painted()), (Box{2, 3, 5, 4}));
}

TEST(WindowOrigin, ShiftsEveryDrawingCallAndReportsThePreviousOrigin) {
  Canvas canvas;
  EXPECT_EQ(canvas.dc->SetWindowOrg(-10, -20).x, 0);
  // Returns what the call above set. Device positions are logical ones minus the origin, so x = 0
  // lands on 0 − (−10) = 10.
  const POINT previous = canvas.dc->SetWindowOrg(-10, -20);
  EXPECT_EQ(previous.x, -10);
  EXPECT_EQ(previous.y, -20);
  canvas.dc->FillSolidRect(0, 0, 2, 1, RGB(0, 0, 0));  // device (10, 20)..(11, 20)
  canvas.dc->MoveTo(0, 5);
  canvas.dc->LineTo(3, 5);         // device (10, 25)..(12, 25)
  canvas.dc->Ellipse(5, 0, 6, 1);  // device (15, 20)
  // Painted lists pixels row by row, not in drawing order, so the ellipse's pixel precedes the
  // line.
  EXPECT_EQ(canvas.Painted(),
            (std::vector<std::pair<int, int>>{{10, 20}, {11, 20}, {15, 20}, {10, 25}, {11, 25}, {12, 25}}));
}

// Extreme coordinates and origins: nothing is written outside the bitmap (the sanitizer build
// checks every write), nothing overflows, and what lies inside is still painted.
TEST(Clipping, ExtremeCoordinatesStayInsideTheBitmap) {
  Canvas canvas(20, 10);
  CDC& dc = *canvas.dc;
  dc.FillSolidRect(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, RGB(0, 0, 0));
  dc.FillSolidRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, RGB(0, 0, 0));  // ends at −2, −2
  dc.MoveTo(INT_MAX, INT_MAX);
  dc.LineTo(INT_MIN, INT_MAX);
  dc.Ellipse(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX);
  dc.SetWindowOrg(INT_MIN, INT_MIN);
  // INT_MAX − INT_MIN is 4294967295, too large for a 32-bit int; wrapped to −1, it would spread
  // this fill over the bitmap.
  dc.FillSolidRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX, RGB(0, 0, 0));
  dc.Ellipse(INT_MAX - 3, 0, INT_MAX, INT_MAX);
  EXPECT_TRUE(canvas.Painted().empty());

  dc.SetWindowOrg(0, 0);
  dc.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // its fill covers the bitmap
  dc.MoveTo(INT_MIN, 3);
  dc.LineTo(INT_MAX, 3);  // crosses the whole bitmap
  dc.MoveTo(INT_MIN, INT_MIN);
  dc.LineTo(INT_MAX, INT_MAX);  // the diagonal through (0, 0)
  dc.SetWindowOrg(INT_MAX, INT_MAX);
  // Comes after the diagonal, which blackens (0, 0), so the last check below tells this fill from
  // the line.
  dc.FillSolidRect(INT_MAX, INT_MAX, 1, 1, RGB(1, 1, 1));  // device (0, 0)
  EXPECT_EQ(canvas.image.At(5, 2), 0xFFFFFFu);
  EXPECT_EQ(canvas.image.At(0, 3), 0x000000u);
  EXPECT_EQ(canvas.image.At(19, 3), 0x000000u);
  EXPECT_EQ(canvas.image.At(7, 7), 0x000000u);
  EXPECT_EQ(canvas.image.At(0, 0), 0x010101u);
}

}  // namespace
