#include <gtest/gtest.h>

#include <vector>

#include "calc_support.h"

namespace view_test {
namespace {

void Click(CKestruneView& v, int x, int y) { v.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
void Move(CKestruneView& v, UINT flags, int x, int y) { v.SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(x, y)); }

// A click toggles the cell painted under the point; a point off the grid toggles nothing but is
// remembered and repainted all the same. A client area under 50 pixels either way has no cells.
TEST_F(ViewTest, ClickTogglesTheCellPaintedUnderIt) {
  const struct Row {
    int width, height, x, y;
    int column, row;  // m_nLastX and m_nLastY afterwards
    bool toggles;
  } rows[] = {
      {620, 540, 10, 20, 0, 0, true},     {620, 540, 21, 29, 0, 0, true},      {620, 540, 22, 30, 1, 1, true},
      {620, 540, 609, 519, 49, 49, true}, {620, 540, 610, 300, 50, 28, false}, {625, 500, 5, 0, 0, 0, true},
      {625, 500, 612, 0, 50, 0, false},   {1049, 500, 2, 0, -1, 0, false},     {1049, 500, 10, 0, 0, 0, true},
      {40, 500, 20, 20, -1, -1, false},   {500, 49, 20, 20, -1, -1, false},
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

// Mouse gestures in a 620 × 540 client area (cells 12 × 10 from (10, 20)); `At` is a cell's
// centre, `Near` another point of the same cell.
CPoint At(int c, int r) { return CPoint(10 + 12 * c + 6, 20 + 10 * r + 5); }
CPoint Near(int c, int r) { return At(c, r) + CPoint(4, -3); }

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
  ASSERT_NO_FATAL_FAILURE(SetViewClientSize(h, 40, 300));
  CKestruneView& v = h.View();
  const std::vector<BYTE> before = CellsOf(h.Doc());
  Click(v, 0, 0);
  for (int x = 0; x < 40; x += 3) Move(v, MK_LBUTTON, x, 7 * x);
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
