/*
 * Turns an unordered list of live cells into a pattern of horizontal runs; sorting by row, then
 * column, puts duplicates side by side and lets one pass build the runs.
 */
#include "patterns/plane_cells.h"

#include <algorithm>
#include <limits>
#include <string>

#include "patterns/pattern_error.h"

Pattern PatternOfPlaneCells(std::vector<PlanePoint> cells) {
  Pattern pattern;
  // front() and back() below need at least one cell.
  if (cells.empty()) return pattern;
  std::sort(cells.begin(), cells.end(),
            [](const PlanePoint& a, const PlanePoint& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  cells.erase(std::unique(cells.begin(), cells.end(),
                          [](const PlanePoint& a, const PlanePoint& b) { return a.x == b.x && a.y == b.y; }),
              cells.end());
  std::int64_t left = cells.front().x, right = left;
  for (const PlanePoint& cell : cells) {
    left = std::min(left, cell.x);
    right = std::max(right, cell.x);
  }
  const std::int64_t top = cells.front().y, bottom = cells.back().y;
  constexpr std::int64_t kMaxSide = std::numeric_limits<int>::max();
  if (right - left + 1 > kMaxSide || bottom - top + 1 > kMaxSide)
    throw FormatError("the pattern spans " + std::to_string(right - left + 1) + " x " +
                      std::to_string(bottom - top + 1) + " cells, more than can be counted");
  pattern.origin = PlanePoint{left, top};
  pattern.width = int(right - left + 1);
  pattern.height = int(bottom - top + 1);
  for (const PlanePoint& cell : cells) {
    const int x = int(cell.x - left), y = int(cell.y - top);
    // Cells (3,5), (4,5) and (6,5), with left 3 and top 5, become x 0, 1 and 3 of row 0: the first
    // two make the run {0, 0, 2}, the third starts {3, 0, 1}.
    if (!pattern.runs.empty() && pattern.runs.back().y == y && pattern.runs.back().x + pattern.runs.back().length == x)
      ++pattern.runs.back().length;
    else
      pattern.runs.push_back({x, y, 1});
  }
  return pattern;
}
