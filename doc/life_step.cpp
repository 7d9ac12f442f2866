// The generation is computed without a bounds test per cell: the grid is copied as 0/1 into
// columns framed by dead cells, each column's rows are summed three at a time, and the three
// neighbouring column sums then give every cell's 3 x 3 total at once. The loops run over whole
// columns of kRows rows, the grid's height rounded up to the vector width, so that the compiler
// turns them into vector code; rows past the grid are discarded.
#include "doc/life_step.h"

#include <cstring>

namespace life {
namespace {

constexpr int kFramed = kGridSize + 2;  // columns (and rows) with the dead frame
constexpr int kVectorWidth = 16;        // bytes in one vector register
// Rows computed per column: every row of the grid, rounded up to whole vectors.
constexpr int kRows = (kGridSize + kVectorWidth - 1) / kVectorWidth * kVectorWidth;
// The copies into and out of a column hold every row of the grid.
static_assert(kRows >= kGridSize && kRows % kVectorWidth == 0);

}  // namespace

void ComputeNextGeneration(const BYTE* cells, BYTE* next) {
  alignas(kVectorWidth) BYTE alive[kCellCount];
  constexpr int kVectorPart = kCellCount / kVectorWidth * kVectorWidth;
  for (int i = 0; i < kVectorPart; ++i) alive[i] = cells[i] != 0;
  for (int i = kVectorPart; i < kCellCount; ++i) alive[i] = cells[i] != 0;

  // framed[c][r]: cell (c - 1, r - 1), dead outside the grid and in the rows past the frame.
  alignas(kVectorWidth) BYTE framed[kFramed][kRows + 2] = {};
  for (int x = 0; x < kGridSize; ++x) std::memcpy(&framed[x + 1][1], alive + std::ptrdiff_t(x) * kGridSize, kGridSize);

  // columnSum[c][y]: live cells of framed column c in rows y - 1, y, y + 1 of the grid.
  alignas(kVectorWidth) BYTE columnSum[kFramed][kRows];
  for (int c = 0; c < kFramed; ++c)
    for (int y = 0; y < kRows; ++y) columnSum[c][y] = BYTE(framed[c][y] + framed[c][y + 1] + framed[c][y + 2]);

  for (int x = 0; x < kGridSize; ++x) {
    alignas(kVectorWidth) BYTE column[kRows];
    for (int y = 0; y < kRows; ++y) {
      // The 3 x 3 total counts the cell itself: 3 means birth or survival on 2, 4 survival on 3.
      BYTE total = BYTE(columnSum[x][y] + columnSum[x + 1][y] + columnSum[x + 2][y]);
      BYTE self = framed[x + 1][y + 1];
      column[y] = BYTE((total == 3) | ((total == 4) & self));
    }
    std::memcpy(next + std::ptrdiff_t(x) * kGridSize, column, kGridSize);
  }
}

}  // namespace life
