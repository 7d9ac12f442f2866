/*
 * Works out where a pattern's top-left cell goes and writes its live runs to the board. Unless
 * cropping, it first measures the live cells and throws if they don't fit; only then is the board
 * cleared and filled.
 */
#include "patterns/pattern_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "doc/kestrune_doc.h"

namespace {

constexpr int kBoardSide = CKestruneDoc::GRID_SIZE;

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

PlanePoint PatternTopLeft(const Pattern& pattern, const Placement& placement) {
  if (placement.at) return {placement.at->x, placement.at->y};
  // The plane's (0, 0) is the board's middle cell, hence the shift by half a side.
  if (pattern.origin) return {pattern.origin->x + kBoardSide / 2, pattern.origin->y + kBoardSide / 2};
  return {kBoardSide / 2 - pattern.width / 2, kBoardSide / 2 - pattern.height / 2};
}

void PlacePattern(const Pattern& pattern, const Placement& placement, BYTE* cells) {
  const PlanePoint topLeft = PatternTopLeft(pattern, placement);
  if (!placement.crop && !pattern.runs.empty()) {
    // Bounds of the live cells, not of width and height, so dead margins may hang over the edge.
    // right and bottom are exclusive: a run at x = 2 of length 3 gives right = 5.
    std::int64_t left = std::numeric_limits<std::int64_t>::max(), top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min(), bottom = right;
    for (const LiveRun& run : pattern.runs) {
      left = std::min<std::int64_t>(left, run.x);
      right = std::max<std::int64_t>(right, std::int64_t(run.x) + run.length);
      top = std::min<std::int64_t>(top, run.y);
      bottom = std::max<std::int64_t>(bottom, std::int64_t(run.y) + 1);
    }
    const std::string board = "the " + SizeText(kBoardSide, kBoardSide) + " board";
    // Tested first, since such a pattern fits at no position.
    if (right - left > kBoardSide || bottom - top > kBoardSide)
      throw PlacementError("the pattern's live cells span " + SizeText(right - left, bottom - top) + ", more than " +
                           board);
    if (topLeft.x + left < 0 || topLeft.y + top < 0 || topLeft.x + right > kBoardSide ||
        topLeft.y + bottom > kBoardSide)
      throw PlacementError("the " + SizeText(pattern.width, pattern.height) + " pattern reaches outside " + board +
                           " with its top-left cell at " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y));
  }
  // Must stay after the checks, so that a refused pattern leaves the board untouched.
  std::memset(cells, 0, CKestruneDoc::CELL_COUNT);
  for (const LiveRun& run : pattern.runs) {
    const std::int64_t y = topLeft.y + run.y;
    if (y < 0 || y >= kBoardSide) continue;
    // Clips the run: starting at -2 with length 5, it sets columns 0 to 2. A run wholly outside
    // gets from >= to and sets nothing.
    const std::int64_t from = std::max<std::int64_t>(topLeft.x + run.x, 0);
    const std::int64_t to = std::min<std::int64_t>(topLeft.x + run.x + run.length, kBoardSide);
    for (std::int64_t x = from; x < to; ++x) cells[CKestruneDoc::CellIndex(int(x), int(y))] = 1;
  }
}
