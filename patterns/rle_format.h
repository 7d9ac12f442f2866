#pragma once
// The run-length encoded pattern format (.rle): '#' comment lines, a header "x = W, y = H, rule = R",
// then items <count><tag> with b dead, o alive, $ end of row, ! end.

#include <array>
#include <string>
#include <string_view>

#include "doc/board_size.h"
#include "patterns/board_region.h"
#include "patterns/pattern.h"
#include "platform/win32/types.h"

// Reads a whole .rle text as the Life programs read it: a byte order mark is skipped; "#N" is the
// name, "#O" the author, "#C" and other '#' lines comments, "#CXRLE Pos=X,Y" the top-left cell's
// place in the plane; a count may stand apart from its tag, across line breaks too; any letter but
// 'b' is a live cell (two states); cells past a header's width or height widen the pattern to
// them, with a note. Raises FormatError, naming what is wrong, for a missing or malformed header,
// a rule or universe other than the board's (RequireBoardRule), an unknown tag, a count of 0 or
// one that overflows, and a pattern without its closing '!'. Text after '!' is ignored.
Pattern ReadRle(std::string_view text);

// The cells of region (column-major board bytes, any non-zero byte alive) as .rle text, with the
// words as "#N", "#O" and "#C" lines, the given rule in the header and lines of at most 70
// characters.
std::string WriteRle(const BYTE* cells, const BoardRegion& region, std::string_view rule,
                     const PatternWords& words = {});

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
