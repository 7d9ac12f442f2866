#pragma once
// The run-length encoded pattern format (.rle): a header "x = W, y = H, rule = R" after optional
// '#' comment lines, then items <count><tag> with b dead, o alive, $ end of row, ! end.

#include <string>
#include <string_view>

#include "cli/board_region.h"
#include "cli/pattern.h"
#include "platform/win32/types.h"

// Reads a whole .rle text. Raises FormatError, naming what is wrong, for a missing or malformed
// header, a rule other than B3/S23 (with or without a bounded-grid suffix such as ":P50,50"), an
// unknown tag, a count of 0 or one that overflows, a cell past the header's width or height, and
// a pattern without its closing '!'. Text after '!' is ignored.
Pattern ReadRle(std::string_view text);

// Whether a rule names B3/S23: "B3/S23", "b3/s23", "S23/B3" or the older "23/3" (survival first),
// optionally followed by a bounded-grid suffix (":P50,50" and the like).
bool IsConwayRule(std::string_view rule);

// The cells of region (column-major board bytes, any non-zero byte alive) as .rle text, with the
// given rule in the header and lines of at most 70 characters.
std::string WriteRle(const BYTE* cells, const BoardRegion& region, std::string_view rule);

// The header's rule for a whole board: the same bounded 50 × 50 universe in other Life programs.
inline constexpr char kBoundedBoardRule[] = "B3/S23:P50,50";
inline constexpr char kPlainRule[] = "B3/S23";
