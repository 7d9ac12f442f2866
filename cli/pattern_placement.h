#pragma once
// Putting an outside pattern on the board of a document.

#include <optional>

#include "cli/pattern.h"
#include "platform/win32/types.h"

struct Placement {
  // The pattern's top-left cell on the board; unset: centred, left = (kGridSize − width) / 2 and
  // top = (kGridSize − height) / 2.
  std::optional<POINT> at;
  // Keep the cells that land on the board instead of refusing a pattern that does not fit.
  bool crop = false;
};

// Clears the board (column-major, kCellCount bytes) and sets the pattern's live cells on it as 1.
// Without crop, a pattern larger than the board, or one that does not fit at the given place, is a
// FormatError naming its size.
void PlacePattern(const Pattern& pattern, const Placement& placement, BYTE* cells);
