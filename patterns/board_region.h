#pragma once
// A rectangle of the board that an export writes: the whole board, or the bounding box of
// its live cells.

#include "platform/win32/types.h"

struct BoardRegion {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

BoardRegion WholeBoard();
// The smallest rectangle holding every live cell (any non-zero byte); 0 × 0 for an empty board.
BoardRegion LiveBoundingBox(const BYTE* cells);
// Whether cell (x, y) of the board, in board coordinates, is alive.
bool BoardCellAlive(const BYTE* cells, int x, int y);
