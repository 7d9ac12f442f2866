/*
 * Draws lines with MoveTo and LineTo on a Canvas and compares the pixels painted. LineToTest runs
 * one line per case, covering the straight directions, slopes and a line of no length; the two
 * tests after it check the position carried from one call to the next and the pen in use.
 */
#include <gtest/gtest.h>

#include "canvas.h"

namespace {

using gdi_test::Canvas;
using Points = std::vector<std::pair<int, int>>;

struct LineCase {
  const char* name;
  POINT from, to;
  Points expected;  // row by row, as Canvas::Painted lists them
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in LineCase's namespace; a
// failure then prints the case's name, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineToTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, DrawsUpToButNotIncludingTheEndPoint) {
  const LineCase& c = GetParam();
  Canvas canvas;
  canvas.dc->MoveTo(c.from.x, c.from.y);
  canvas.dc->LineTo(c.to.x, c.to.y);
  EXPECT_EQ(canvas.Painted(), c.expected);
}

// Sloping lines take the nearest pixel: ShallowSlope rises 2 over 5 columns, so y is 0, 0.4, 0.8,
// 1.2, 1.6 and rounds to 0, 0, 1, 1, 2. Leftwards omits its end (2, 5), though its list runs from
// the left.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineToTest,
    testing::Values(LineCase{"Rightwards", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
                    LineCase{"Leftwards", {6, 5}, {2, 5}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},
                    LineCase{"Downwards", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
                    LineCase{"Upwards", {3, 4}, {3, 1}, {{3, 2}, {3, 3}, {3, 4}}},
                    LineCase{"ToItself", {3, 3}, {3, 3}, {}}, LineCase{"OnePixel", {3, 3}, {4, 3}, {{3, 3}}},
                    LineCase{"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
                    LineCase{"ShallowSlope", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
                    LineCase{"SteepSlopeUpwards", {2, 5}, {0, 0}, {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineTo, ContinuesFromTheLastEndPointAndUsesTheSelectedPen) {
  Canvas canvas(10, 8);
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* old = canvas.dc->SelectObject(&red);
  EXPECT_EQ(canvas.dc->MoveTo(1, 1).x, 0);  // the previous position
  canvas.dc->LineTo(4, 1);
  // Going from (4, 1) to (4, 4) paints rows 1 to 3 and leaves row 4 blank.
  canvas.dc->LineTo(4, 4);
  EXPECT_EQ(canvas.Picture(0, 0, 6, 5, {{0xFF0000, 'r'}}),
            "......\n"
            ".rrrr.\n"  // the second line starts where the first one stopped short
            "....r.\n"
            "....r.\n"
            "......\n");
  canvas.dc->SelectObject(old);  // a pen still selected cannot be deleted
}

TEST(LineTo, DrawsBlackWithTheDefaultPen) {
  Canvas canvas(10, 8);
  canvas.dc->MoveTo(0, 0);
  canvas.dc->LineTo(3, 0);
  EXPECT_EQ(canvas.image.At(0, 0), 0x000000u);
  EXPECT_EQ(canvas.image.At(2, 0), 0x000000u);
}

}  // namespace
