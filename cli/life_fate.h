#pragma once
// What becomes of a board under the Life rule within a number of generations: it dies out, stands
// still, repeats with a period, or is still changing.

#include <string>

#include "platform/win32/types.h"

struct LifeFate {
  enum class Kind { diesOut, stillLife, oscillator, changing };
  Kind kind = Kind::changing;
  int generation = 0;  // when it died out, or the first generation of the repeating cycle
  int period = 0;      // of an oscillator (1 for a still life)
};

// Steps a copy of the board (column-major, kCellCount bytes, any non-zero byte alive) up to
// generations times, remembering each board it passes, until one repeats.
LifeFate FateOf(const BYTE* cells, int generations);

// The fate in words: "dies out at generation 130", "a still life from generation 0",
// "an oscillator of period 2 from generation 0", "still changing after 100 generations".
std::string FateText(const LifeFate& fate, int generations);
