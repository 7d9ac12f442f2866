#include <gtest/gtest.h>

#include <vector>

#include "calc_support.h"
#include "support/life_grid.h"

namespace view_test {
namespace {

using life_grid::CellBox;
using life_grid::kLast;

void Click(CKestruneView& v, int x, int y) { v.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
void Move(CKestruneView& v, UINT flags, int x, int y) { v.SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(x, y)); }

// A click toggles the cell painted under the point; a point off the grid toggles nothing but is
// remembered and repainted all the same. A client area narrower or lower, in pixels, than the grid
// is in cells has no cells.
TEST_F(ViewTest, ClickTogglesTheCellPaintedUnderIt) {
  const RECT first = CellBox(620, 540, 0, 0), last = CellBox(620, 540, kLast, kLast);
  const RECT cell11 = CellBox(620, 540, 1, 1);
  const int midRow = kGridSize / 2 + 3;  // any row inside the grid
  const RECT oddFirst = CellBox(625, 500, 0, 0), oddLast = CellBox(625, 500, kLast, kLast);
  // Cells 4 pixels narrower than the left margin: a point left of the grid can lie a whole cell off.
  const int wide = kGridSize * (kLast / 2 - 4) + kLast;
  const LONG wideTop = CellBox(wide, 500, 0, 0).top;
  const int narrow = kGridSize * 4 / 5;
  const struct Row {
    int width, height, x, y;
    int column, row;  // m_nLastX and m_nLastY afterwards
    bool toggles;
  } rows[] = {
      {620, 540, first.left, first.top, 0, 0, true},
      {620, 540, first.right - 1, first.bottom - 1, 0, 0, true},
      {620, 540, cell11.left, cell11.top, 1, 1, true},
      {620, 540, last.right - 1, last.bottom - 1, kLast, kLast, true},
      {620, 540, last.right, CellBox(620, 540, 0, midRow).top, kGridSize, midRow, false},
      {625, 500, oddFirst.left - 7, oddFirst.top, 0, 0, true},
      {625, 500, oddLast.right, oddFirst.top, kGridSize, 0, false},
      {wide, 500, 2, wideTop, -1, 0, false},
      {wide, 500, 10, wideTop, 0, 0, true},
      {narrow, 500, 20, 20, -1, -1, false},
      {500, kLast, 20, 20, -1, -1, false},
  };
  for (const Row& row : rows) {
    ViewHarness h("Life1");
    h.InitialUpdate();
    ASSERT_NO_FATAL_FAILURE(SetViewClientSize(h, row.width, row.height));
    CKestruneView& v = h.View();
    const std::vector<BYTE> before = CellsOf(h.Doc());
    const int paints = PaintsAfter([&] { Click(v, row.x, row.y); });
    const std::vector<Cell> expected = row.toggles ? std::vector<Cell>{{row.column, row.row}} : std::vector<Cell>{};
    EXPECT_EQ(ChangedCells(before, CellsOf(h.Doc())), expected) << row.width << "x" << row.height << " " << row.x;
    EXPECT_EQ(v.m_nLastX, row.column) << row.width << " " << row.x;
    EXPECT_EQ(v.m_nLastY, row.row) << row.width << " " << row.x;
    EXPECT_EQ(paints, row.column == -1 && row.row == -1 ? 0 : 1) << row.width << " " << row.x;
    EXPECT_EQ(v.m_rcClient.right, row.width);
  }
}

// Mouse gestures in a 620 × 540 client area; `At` is a cell's centre, `Near` another point of the
// same cell.
CPoint At(int c, int r) { return life_grid::Centre(CellBox(620, 540, c, r)); }
CPoint Near(int c, int r) {
  const RECT box = CellBox(620, 540, c, r);
  return At(c, r) + CPoint((box.right - box.left) / 3, -(box.bottom - box.top) / 3);
}

TEST_F(ViewTest, DragTogglesEachCellItEntersOnce) {
  struct Event {
    UINT message;
    UINT flags;
    CPoint point;
  };
  const struct Row {
    const char* name;
    std::vector<Event> events;
    std::vector<Cell> toggled;
    int paints;
  } rows[] = {
      {"two clicks on one cell",
       {{WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4)}, {WM_LBUTTONDOWN, MK_LBUTTON, Near(3, 4)}},
       {},
       2},
      {"a drag within one cell",
       {{WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4)},
        {WM_MOUSEMOVE, MK_LBUTTON, Near(3, 4)},
        {WM_MOUSEMOVE, MK_LBUTTON, At(3, 4)}},
       {{3, 4}},
       1},
      {"a drag to the next row and back",
       {{WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4)},
        {WM_MOUSEMOVE, MK_LBUTTON, At(3, 5)},
        {WM_MOUSEMOVE, MK_LBUTTON, Near(3, 4)}},
       {{3, 5}},
       3},
      {"moves without the button after a click",
       {{WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4)}, {WM_MOUSEMOVE, 0, At(3, 5)}, {WM_MOUSEMOVE, MK_SHIFT, At(7, 7)}},
       {{3, 4}},
       1},
      {"entering with the button held",
       {{WM_MOUSEMOVE, MK_LBUTTON, At(6, 6)}, {WM_MOUSEMOVE, MK_LBUTTON, At(8, 6)}},
       {{6, 6}, {8, 6}},
       2},
  };
  for (const Row& row : rows) {
    ViewHarness h("Life1");
    h.InitialUpdate();
    ASSERT_NO_FATAL_FAILURE(SetViewClientSize(h, 620, 540));
    CKestruneView& v = h.View();
    const std::vector<BYTE> before = CellsOf(h.Doc());
    int paints = 0;  // invalidations before one paint make one paint, so each event is painted alone
    for (const Event& e : row.events)
      paints += PaintsAfter([&] { v.SendMessage(e.message, e.flags, MAKELPARAM(e.point.x, e.point.y)); });
    EXPECT_EQ(ChangedCells(before, CellsOf(h.Doc())), row.toggled) << row.name;
    EXPECT_EQ(paints, row.paints) << row.name;
  }
}

TEST_F(ViewTest, DragInAViewWithoutCellsTogglesNothing) {
  ViewHarness h("Life1");
  h.InitialUpdate();
  const int narrow = kGridSize * 4 / 5;
  ASSERT_NO_FATAL_FAILURE(SetViewClientSize(h, narrow, 300));
  CKestruneView& v = h.View();
  const std::vector<BYTE> before = CellsOf(h.Doc());
  Click(v, 0, 0);
  for (int x = 0; x < narrow; x += 3) Move(v, MK_LBUTTON, x, 7 * x);
  EXPECT_TRUE(ChangedCells(before, CellsOf(h.Doc())).empty());
}

// The mode is not asked: a Sort view's clicks change its document's grid, which it does not show.
TEST_F(ViewTest, ClickInASortViewTogglesTheDocumentsGrid) {
  ViewHarness h("Sort1");
  h.InitialUpdate();
  ASSERT_NO_FATAL_FAILURE(SetViewClientSize(h, 620, 540));
  const Values values = ValuesOf(h.Doc());
  const std::vector<BYTE> before = CellsOf(h.Doc());
  Click(h.View(), At(2, 9).x, At(2, 9).y);
  EXPECT_EQ(ChangedCells(before, CellsOf(h.Doc())), (std::vector<Cell>{{2, 9}}));
  EXPECT_EQ(ValuesOf(h.Doc()), values);
}

}  // namespace
}  // namespace view_test
