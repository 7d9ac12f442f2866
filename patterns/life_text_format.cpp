/*
 * Reads the two "#Life" formats into a list of absolute plane cells, which PatternOfPlaneCells
 * turns into a pattern. Both readers check the first line, then walk the rest with a position in
 * the text and a line number for messages. A row in Life 1.05 depends on state carried from
 * earlier lines, the block's corner and the next row, while a cell line in Life 1.06 stands alone.
 */
#include "patterns/life_text_format.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "patterns/life_rule_text.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_words.h"
#include "patterns/plane_cells.h"
#include "patterns/text_scan.h"

using namespace pattern_text;

namespace {

// Coordinates far beyond any board, small enough that a pattern's extent stays countable.
constexpr std::int64_t kMaxCoordinate = std::numeric_limits<int>::max() / 2;

// A signed decimal at the front of s (after blanks), moving past it.
std::optional<std::int64_t> TakeCoordinate(std::string_view& s) {
  s = Trim(s);
  return TakeSigned(s, kMaxCoordinate);
}

// "x y" and nothing more, or nullopt.
std::optional<PlanePoint> ParsePoint(std::string_view s) {
  const auto x = TakeCoordinate(s);
  if (!x) return std::nullopt;
  // Continues where the first number ended, as TakeCoordinate moves s along: "3 -4" leaves " -4"
  // for this call.
  const auto y = TakeCoordinate(s);
  if (!y || !Trim(s).empty()) return std::nullopt;
  return PlanePoint{*x, *y};
}

// The text after the "#Life 1.0x" line; FormatError when the text does not start with it.
std::string_view AfterFirstLine(std::string_view text, std::string_view magic, std::size_t& pos) {
  // pos counts from the start of the text without its mark, so callers must go on with the
  // returned view and not their own.
  text = WithoutByteOrderMark(text);
  pos = 0;
  const std::string_view first = Trim(NextLine(text, pos));
  // Only the beginning is compared, so more text may follow the magic on that line.
  if (first.substr(0, magic.size()) != magic)
    throw FormatError("the first line is not \"" + std::string(magic) + "\": " + Quoted(first));
  return text;
}

}  // namespace

Pattern ReadLife105(std::string_view text) {
  std::size_t pos = 0;
  text = AfterFirstLine(text, "#Life 1.05", pos);
  PatternWords words;
  std::vector<PlanePoint> cells;
  PlanePoint block;      // the current block's top-left cell
  std::int64_t row = 0;  // the next row of the block
  for (int line = 2; pos < text.size(); ++line) {
    const std::string_view content = Trim(NextLine(text, pos));
    // A blank line doesn't advance row; a dead row inside a block needs at least one '.'.
    if (content.empty()) continue;
    if (content[0] == '#') {
      const std::string_view rest = content.substr(1);
      if (rest.substr(0, 1) == "P") {
        const std::string_view where = Trim(rest.substr(1));
        const auto point = where.empty() ? std::optional<PlanePoint>(PlanePoint{}) : ParsePoint(where);
        if (!point) throw FormatError("the block line " + Quoted(content) + " is not \"#P x y\"" + LineText(line));
        block = *point;
        // Without this the new block would start lower by the number of rows read before it.
        row = 0;
      } else if (rest.substr(0, 1) == "R") {
        RequireBoardRule(rest.substr(1));
      } else if (rest.substr(0, 1) != "N") {  // "#N": the normal rule, B3/S23
        // Lines starting with "#N" are dropped before this point, whereas ReadLife106 passes them
        // to TakeCommentLine.
        TakeCommentLine(rest, words);
      }
      continue;
    }
    // With the block at (-1, 2) and row 1, a '*' at x = 2 is the cell (1, 3). The line was
    // trimmed, so leading blanks don't shift it.
    for (std::size_t x = 0; x < content.size(); ++x) {
      const char c = content[x];
      if (c == '*' || c == 'O' || c == 'o')
        cells.push_back({block.x + std::int64_t(x), block.y + row});
      else if (c != '.')
        throw FormatError("unexpected " + Shown(c) + " in a row" + LineText(line) + " (a row holds '.' and '*')");
    }
    ++row;
  }
  Pattern pattern = PatternOfPlaneCells(std::move(cells));
  // Set after the pattern is built, because PatternOfPlaneCells returns a new object that knows
  // nothing of the words.
  pattern.words = std::move(words);
  return pattern;
}

Pattern ReadLife106(std::string_view text) {
  std::size_t pos = 0;
  text = AfterFirstLine(text, "#Life 1.06", pos);
  PatternWords words;
  std::vector<PlanePoint> cells;
  for (int line = 2; pos < text.size(); ++line) {
    const std::string_view content = Trim(NextLine(text, pos));
    if (content.empty()) continue;
    if (content[0] == '#') {
      TakeCommentLine(content.substr(1), words);
      continue;
    }
    const auto point = ParsePoint(content);
    if (!point) throw FormatError("the line " + Quoted(content) + " is not a cell \"x y\"" + LineText(line));
    cells.push_back(*point);
  }
  Pattern pattern = PatternOfPlaneCells(std::move(cells));
  pattern.words = std::move(words);
  return pattern;
}
