/*
 * Finds live cells on the board through the document's own cell index, so the storage order stays
 * out of the callers' code.
 */
#include "patterns/board_region.h"

#include <algorithm>

#include "doc/kestrune_doc.h"

namespace {
constexpr int kSize = CKestruneDoc::GRID_SIZE;
}

BoardRegion WholeBoard() { return {0, 0, kSize, kSize}; }

bool BoardCellAlive(const BYTE* cells, int x, int y) { return cells[CKestruneDoc::CellIndex(x, y)] != 0; }

BoardRegion LiveBoundingBox(const BYTE* cells) {
  int left = kSize, top = kSize, right = -1, bottom = -1;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      if (BoardCellAlive(cells, x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // With no live cell, right is still -1 and the width below would come out as -kSize.
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}
