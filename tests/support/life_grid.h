#pragma once
// Where the Life scene puts its cells in a client area, worked out from the board's size, so that
// tests of painting and of editing name pixels and cells for any board.

#include "doc/board_size.h"
#include "platform/win32/types.h"

namespace life_grid {

inline constexpr int kLast = kGridSize - 1;  // the last column and row

// The pixels of cell (column, row), left..right−1 and top..bottom−1, in a width × height client
// area: cells of width / kGridSize × height / kGridSize pixels, the grid centred, with the odd
// pixel of the margins on the right and at the bottom.
inline RECT CellBox(int width, int height, int column, int row) {
  const int cw = width / kGridSize, ch = height / kGridSize;
  const int ox = (width - kGridSize * cw) / 2, oy = (height - kGridSize * ch) / 2;
  return {ox + column * cw, oy + row * ch, ox + (column + 1) * cw, oy + (row + 1) * ch};
}

inline POINT Centre(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

}  // namespace life_grid
