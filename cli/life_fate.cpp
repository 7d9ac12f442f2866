/*
 * Classifies a Life board by stepping a copy and looking each board up among those already passed.
 * Every board is packed into a bit string that serves as a hash key, with its generation as the
 * value, so the first repeat gives both the start of the cycle and its length.
 */
#include "cli/life_fate.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "doc/board_size.h"
#include "doc/life_step.h"

namespace {

// A board as one bit a cell: the key of the boards already passed.
std::string Packed(const BYTE* cells) {
  std::string bits(std::size_t(kCellCount + 7) / 8, '\0');
  for (int i = 0; i < kCellCount; ++i)
    if (cells[i] != 0) bits[std::size_t(i) / 8] = char(bits[std::size_t(i) / 8] | (1 << (i % 8)));
  return bits;
}

bool Empty(const BYTE* cells) {
  return std::all_of(cells, cells + kCellCount, [](BYTE c) { return c == 0; });
}

}  // namespace

LifeFate FateOf(const BYTE* cells, int generations) {
  std::vector<BYTE> board(cells, cells + kCellCount), next(kCellCount);
  std::unordered_map<std::string, int> seen;
  for (int g = 0;; ++g) {
    if (Empty(board.data())) return {LifeFate::Kind::diesOut, g, 0};
    const auto [at, fresh] = seen.emplace(Packed(board.data()), g);
    // A board seen at generation 3 that comes back at 5 is an oscillator of period 2 from
    // generation 3.
    if (!fresh) {
      const int period = g - at->second;
      return {period == 1 ? LifeFate::Kind::stillLife : LifeFate::Kind::oscillator, at->second, period};
    }
    // Tested after the two checks above, so a board that empties or repeats exactly at the last
    // generation is still recognised.
    if (g == generations) return {LifeFate::Kind::changing, g, 0};
    life::ComputeNextGeneration(board.data(), next.data());
    board.swap(next);
  }
}

std::string FateText(const LifeFate& fate, int generations) {
  const std::string from = " from generation " + std::to_string(fate.generation);
  switch (fate.kind) {
    case LifeFate::Kind::diesOut:
      return "dies out at generation " + std::to_string(fate.generation);
    case LifeFate::Kind::stillLife:
      return "a still life" + from;
    case LifeFate::Kind::oscillator:
      return "an oscillator of period " + std::to_string(fate.period) + from;
    case LifeFate::Kind::changing:
      break;
  }
  return "still changing after " + std::to_string(generations) + (generations == 1 ? " generation" : " generations");
}
