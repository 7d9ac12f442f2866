/*
 * Copies a pattern's runs of live cells onto a board, centred or at a given corner. Both size
 * checks come before the board is cleared, so a pattern that is refused leaves the cells as they
 * were.
 */
#include "cli/pattern_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/cli_errors.h"
#include "doc/kestrune_doc.h"

namespace {

constexpr int kBoardSide = CKestruneDoc::GRID_SIZE;

std::string SizeText(const Pattern& pattern) {
  return std::to_string(pattern.width) + " x " + std::to_string(pattern.height);
}

}  // namespace

void PlacePattern(const Pattern& pattern, const Placement& placement, BYTE* cells) {
  if (!placement.crop && (pattern.width > kBoardSide || pattern.height > kBoardSide))
    throw FormatError("the pattern is " + SizeText(pattern) + ", larger than the " + std::to_string(kBoardSide) +
                      " x " + std::to_string(kBoardSide) + " board (--crop keeps its part)");
  // Wide enough for any pattern's extent and any --at.
  const std::int64_t left = placement.at ? placement.at->x : (kBoardSide - std::int64_t(pattern.width)) / 2;
  // With crop, a pattern 10 rows taller than the board is centred at top = -5 and loses 5 rows at
  // each end.
  const std::int64_t top = placement.at ? placement.at->y : (kBoardSide - std::int64_t(pattern.height)) / 2;
  if (!placement.crop &&
      (left < 0 || top < 0 || left + pattern.width > kBoardSide || top + pattern.height > kBoardSide))
    throw FormatError("the " + SizeText(pattern) + " pattern does not fit on the board at " + std::to_string(left) +
                      "," + std::to_string(top) + " (--crop keeps its part)");
  std::memset(cells, 0, CKestruneDoc::CELL_COUNT);
  for (const LiveRun& run : pattern.runs) {
    const std::int64_t y = top + run.y;
    if (y < 0 || y >= kBoardSide) continue;
    // A run wholly off the board ends up with from >= to and sets nothing: at left = -5, a run at
    // x = 2 of length 3 gives 0 to 0.
    const std::int64_t from = std::max<std::int64_t>(left + run.x, 0);
    const std::int64_t to = std::min<std::int64_t>(left + run.x + run.length, kBoardSide);
    for (std::int64_t x = from; x < to; ++x) cells[CKestruneDoc::CellIndex(int(x), int(y))] = 1;
  }
}
