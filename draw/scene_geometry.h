#pragma once
// Where the two scenes put their pixels in a client rectangle. The Life geometry is also the one by
// which a mouse position is mapped back to a cell, so painting and editing always agree.
// Every integer division truncates toward zero.

#include <limits>

#include "doc/board_size.h"
#include "platform/win32/types.h"

struct LifeGeometry {
  int cw = 0;  // cell width: W / 50 (0 when the rectangle is narrower than 50 pixels)
  int ch = 0;  // cell height: H / 50
  int ox = 0;  // left margin, (W − 50·cw) / 2: an odd leftover pixel goes to the right margin
  int oy = 0;  // top margin, likewise
  int GridWidth() const { return kGridSize * cw; }
  int GridHeight() const { return kGridSize * ch; }
};

constexpr LifeGeometry LifeGeometryOf(const RECT& rc) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  const int cw = w / kGridSize, ch = h / kGridSize;
  return {cw, ch, (w - kGridSize * cw) / 2, (h - kGridSize * ch) / 2};
}

struct SortGeometry {
  int pitch = 0;      // rows per value: H / 30
  int thickness = 0;  // rows of each bar: pitch × 0.8 in double precision, truncated
};

constexpr SortGeometry SortGeometryOf(const RECT& rc) {
  const int pitch = (rc.bottom - rc.top) / kValueCount;
  return {pitch, int(double(pitch) * 0.8)};
}

// The bar of a value across a width W: v / 30.0 · W in double precision, in that order, truncated
// (so 11 of 600 gives 219, not 220). A value from a file may be anything; a length beyond the int
// range is held at its end, where the clipped fill gives the same pixels (a full bar or none).
constexpr int BarLength(int value, int width) {
  const double length = double(value) / 30.0 * double(width);
  if (length >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (length <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(length);
}
