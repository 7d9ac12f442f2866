#pragma once
// Putting an outside pattern on the board of a document, where the Life programs put it on their
// bounded plane of the board's size: the board's cell (x, y) is the plane's (x − kGridSize / 2,
// y − kGridSize / 2).

#include <optional>

#include "patterns/pattern.h"
#include "patterns/pattern_error.h"
#include "platform/win32/types.h"

struct Placement {
  // The pattern's top-left cell on the board. Unset: where the file places it (Pattern::origin),
  // else centred, its top-left at kGridSize / 2 − ⌊width / 2⌋, kGridSize / 2 − ⌊height / 2⌋.
  std::optional<POINT> at;
  // Keep the cells that land on the board instead of refusing a pattern that does not fit.
  bool crop = false;
};

// Why a pattern does not fit the board.
struct PlacementError : FormatError {
  using FormatError::FormatError;
};

// The board's cell where the pattern's top-left cell goes (may lie off the board).
PlanePoint PatternTopLeft(const Pattern& pattern, const Placement& placement);

// Clears the board (column-major, kCellCount bytes) and sets the pattern's live cells on it as 1.
// Without crop, a live cell landing off the board is a PlacementError naming the pattern's size
// and where it would stand; the board is then left as it was.
void PlacePattern(const Pattern& pattern, const Placement& placement, BYTE* cells);
