#pragma once
// The run-length encoded pattern format (.rle): a header "x = W, y = H, rule = R" after optional
// '#' comment lines, then items <count><tag> with b dead, o alive, $ end of row, ! end.

#include <array>
#include <string>
#include <string_view>

#include "cli/board_region.h"
#include "cli/pattern.h"
#include "doc/board_size.h"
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

namespace rle_rule {

constexpr int DecimalDigits(int n) { return n < 10 ? 1 : 1 + DecimalDigits(n / 10); }

// "B3/S23:P<width>,<height>" and its terminating zero, written at compile time.
template <int Width, int Height>
constexpr auto BoundedRule() {
  constexpr std::string_view kConway = "B3/S23:P";
  std::array<char, kConway.size() + DecimalDigits(Width) + 1 + DecimalDigits(Height) + 1> text{};
  std::size_t at = 0;
  for (char c : kConway) text[at++] = c;
  const auto number = [&](int n) {
    const std::size_t end = at + std::size_t(DecimalDigits(n));
    for (std::size_t digit = end; digit > at; n /= 10) text[--digit] = char('0' + n % 10);
    at = end;
  };
  number(Width);
  text[at++] = ',';
  number(Height);
  return text;
}

inline constexpr auto kBoundedBoardRuleText = BoundedRule<kGridSize, kGridSize>();

}  // namespace rle_rule

// The header's rule for a whole board: the same bounded universe, as many cells across and down as
// the board, in other Life programs.
inline constexpr const char* kBoundedBoardRule = rle_rule::kBoundedBoardRuleText.data();
inline constexpr char kPlainRule[] = "B3/S23";
