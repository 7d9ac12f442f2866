// The Life scene: the centred grid, ellipse cells with their grey outline, and the grid lines.
#include "doc/board_size.h"
#include "presenter_fixture.h"
#include "support/life_grid.h"

namespace {

using draw_test::kGrey;
using draw_test::kWhite;
using draw_test::PresenterTest;
using draw_test::TestWindow;
using life_grid::CellBox;
using life_grid::Centre;
using life_grid::kLast;

constexpr COLORREF kCellColor = RGB(0, 160, 64);
constexpr std::uint32_t kCellPixel = 0x0000A040;

class LifeSceneTest : public PresenterTest {
 protected:
  platform::Bitmap Paint(int width, int height, const std::vector<BYTE>& cells, BOOL grid,
                         COLORREF color = kCellColor) {
    if (!m_window) {
      m_window = std::make_unique<TestWindow>(width, height);
      EXPECT_TRUE(m_draw.Init(m_window->hwnd()));
    }
    RECT rc = m_window->ClientRect();
    m_draw.DrawLife(cells.data(), color, &rc, grid);
    return draw_test::BackBuffer(m_draw);
  }
  static std::vector<BYTE> Cells(std::initializer_list<std::pair<int, int>> alive, BYTE value = 1) {
    std::vector<BYTE> cells(kCellCount, 0);
    for (auto [x, y] : alive) cells[std::size_t(x) * kGridSize + std::size_t(y)] = value;
    return cells;
  }
  std::unique_ptr<TestWindow> m_window;
  CDirectXDraw m_draw;
};

// The smallest rectangle holding every pixel that is not white.
RECT PaintedBox(const platform::Bitmap& image) {
  RECT box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != kWhite)
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
               std::max<LONG>(box.bottom, y + 1)};
  return box;
}

struct CellCase {
  int width, height;
  int x, y;  // the one live cell
};

const CellCase kCells[] = {
    {620, 540, 0, 0},
    {620, 540, kLast, kLast},
    {620, 540, 1, 0},  // byte kGridSize is column 1, row 0
    {620, 540, 0, 1},  // byte 1 is column 0, row 1
    // Margins of an odd total width: the odd pixel is on the right.
    {625, 500, 0, 0},
    {625, 500, kLast, kLast},
};

class LifeCellTest : public LifeSceneTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(LifeCellTest, ALiveCellIsAnEllipseFillingItsBoxWithAGreyOutline) {
  const CellCase& c = GetParam();
  const RECT expected = CellBox(c.width, c.height, c.x, c.y);
  const platform::Bitmap back = Paint(c.width, c.height, Cells({{c.x, c.y}}), FALSE);
  const RECT box = PaintedBox(back);
  EXPECT_EQ(std::vector<LONG>({box.left, box.top, box.right, box.bottom}),
            std::vector<LONG>({expected.left, expected.top, expected.right, expected.bottom}));
  const auto [cx, cy] = Centre(expected);
  EXPECT_EQ(back.At(cx, cy), kCellPixel);  // filled by the cell brush
  // Outlined by the grid pen on all four sides, though no grid lines are drawn.
  EXPECT_EQ(back.At(expected.left, cy), kGrey);
  EXPECT_EQ(back.At(expected.right - 1, cy), kGrey);
  EXPECT_EQ(back.At(cx, expected.top), kGrey);
  EXPECT_EQ(back.At(cx, expected.bottom - 1), kGrey);
  // Inside the box only the outline, the fill and the white corners.
  for (int y = expected.top; y < expected.bottom; ++y)
    for (int x = expected.left; x < expected.right; ++x) {
      const std::uint32_t p = back.At(x, y);
      ASSERT_TRUE(p == kGrey || p == kCellPixel || p == kWhite) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Geometry, LifeCellTest, ::testing::ValuesIn(kCells), [](const auto& info) {
  const CellCase& c = info.param;
  return std::to_string(c.width) + "x" + std::to_string(c.height) + "_cell_" + std::to_string(c.x) + "_" +
         std::to_string(c.y);
});

class LifeByteTest : public LifeSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(LifeByteTest, AnyByteOtherThanZeroIsALiveCell) {
  const BYTE value = BYTE(GetParam());
  const platform::Bitmap back = Paint(620, 540, Cells({{0, 0}}, value), FALSE);
  const POINT centre = Centre(CellBox(620, 540, 0, 0));
  EXPECT_EQ(back.At(centre.x, centre.y), value ? kCellPixel : kWhite);
}

INSTANTIATE_TEST_SUITE_P(Values, LifeByteTest, ::testing::Values(0, 1, 2, 128, 255));

// The lines of the grid at offsets (ox, oy) with cells cw × ch: kGridSize + 1 vertical lines
// x = ox + k·cw over oy .. oy + kGridSize·ch − 1 and kGridSize + 1 horizontal lines y = oy + k·ch
// over ox .. ox + kGridSize·cw − 1 (no end points).
bool OnGridLine(int x, int y, int ox, int oy, int cw, int ch) {
  const int gx = x - ox, gy = y - oy;
  const bool vertical = gx >= 0 && gx % cw == 0 && gx / cw <= kGridSize && gy >= 0 && gy < kGridSize * ch;
  const bool horizontal = gy >= 0 && gy % ch == 0 && gy / ch <= kGridSize && gx >= 0 && gx < kGridSize * cw;
  return vertical || horizontal;
}

struct GridCase {
  int width, height;
};

class LifeGridTest : public LifeSceneTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(LifeGridTest, GridLinesAreLightGreyAndStopBeforeTheirEndPoints) {
  const GridCase& c = GetParam();
  const RECT first = CellBox(c.width, c.height, 0, 0);
  const int cw = first.right - first.left, ch = first.bottom - first.top;
  const platform::Bitmap back = Paint(c.width, c.height, Cells({}), TRUE);
  long wrong = 0;
  for (int y = 0; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x)
      if (back.At(x, y) != (OnGridLine(x, y, first.left, first.top, cw, ch) ? kGrey : kWhite) && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
}

TEST_P(LifeGridTest, WithoutTheFlagThereAreNoLines) {
  const GridCase& c = GetParam();
  const platform::Bitmap back = Paint(c.width, c.height, Cells({}), FALSE);
  EXPECT_EQ(std::count(back.pixels.begin(), back.pixels.end(), kWhite), long(back.pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LifeGridTest, ::testing::Values(GridCase{620, 540}, GridCase{625, 500}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(LifeSceneTest, TheLastLinesAndTheCornerFollowTheEndPointRule) {
  const RECT first = CellBox(620, 540, 0, 0), last = CellBox(620, 540, kLast, kLast);
  const platform::Bitmap back = Paint(620, 540, Cells({}), TRUE);
  EXPECT_EQ(back.At(last.right, last.bottom - 1), kGrey);  // the last vertical line reaches the grid's last row
  EXPECT_EQ(back.At(last.right - 1, last.bottom), kGrey);  // the last horizontal line reaches the grid's last column
  EXPECT_EQ(back.At(last.right, last.bottom), kWhite);     // the end points of both are not drawn
  EXPECT_EQ(back.At(first.left - 1, Centre(first).y), kWhite);  // the left margin
}

TEST_F(LifeSceneTest, TheCellColourOfEachPaintIsUsedAndOneBrushIsKept) {
  const int gdiObjects = platform::gdi::LiveObjectCount();
  Paint(620, 540, Cells({{0, 0}}), TRUE, RGB(255, 0, 0));
  const platform::Bitmap back = Paint(620, 540, Cells({{0, 0}}), TRUE, RGB(0, 0, 255));
  const POINT centre = Centre(CellBox(620, 540, 0, 0));
  EXPECT_EQ(back.At(centre.x, centre.y), 0x000000FFu);
  EXPECT_EQ(platform::gdi::LiveObjectCount(), gdiObjects + 1);  // this paint's brush, no pen
  EXPECT_NE(m_draw.m_brush.GetSafeHandle(), nullptr);
}

TEST_F(LifeSceneTest, WithoutACellBrushTheCellsTakeTheDefaultWhiteBrush) {
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Brush, 1);
  const platform::Bitmap back = Paint(620, 540, Cells({{0, 0}}), FALSE);
  const RECT first = CellBox(620, 540, 0, 0);
  const POINT centre = Centre(first);
  EXPECT_EQ(m_draw.m_brush.GetSafeHandle(), nullptr);
  EXPECT_EQ(back.At(centre.x, centre.y), kWhite);
  EXPECT_EQ(back.At(first.left, centre.y), kGrey);
}

TEST_F(LifeSceneTest, BelowFiftyPixelsTheGridHasNoArea) {
  // Narrower and lower than the grid has cells: no pixel for a cell either way.
  const int width = kGridSize * 4 / 5, height = kGridSize * 3 / 5;
  const platform::Bitmap back = Paint(width, height, std::vector<BYTE>(kCellCount, 1), TRUE);
  ASSERT_EQ(back.width, width);
  EXPECT_EQ(std::count(back.pixels.begin(), back.pixels.end(), kWhite), long(back.pixels.size()));
}

TEST_F(LifeSceneTest, ARectangleLargerThanTheBackBufferIsClippedToIt) {
  // The view passes the client rectangle of the moment, which can outgrow the back buffer.
  Paint(100, 80, Cells({}), FALSE);
  RECT large{0, 0, 100 * kGridSize, 80 * kGridSize};  // cw 100, ch 80: cell (0, 0) covers the whole buffer
  m_draw.DrawLife(Cells({{0, 0}, {kLast, kLast}}).data(), kCellColor, &large, TRUE);
  const platform::Bitmap back = draw_test::BackBuffer(m_draw);
  ASSERT_EQ(back.width, 100);
  EXPECT_EQ(back.At(50, 40), kCellPixel);
  EXPECT_EQ(back.At(0, 40), kGrey);
}

}  // namespace
