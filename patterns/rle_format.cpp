// Reading and writing .rle text. The reader is as lenient as the Life programs that write the
// format, and refuses only what it cannot place exactly; it never holds more than one run per item
// of the text.
#include "patterns/rle_format.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "patterns/board_region.h"
#include "patterns/life_rule_text.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_words.h"
#include "patterns/text_scan.h"

using namespace pattern_text;

namespace {

// Numbers are gathered in 64 bits, so that one may pass this bound and be caught before anything
// overflows.
constexpr std::int64_t kMaxNumber = std::numeric_limits<int>::max();
constexpr std::size_t kMaxLineLength = 70;

// A decimal of at most kMaxNumber, the whole of s.
int ParseSize(std::string_view s, const char* what) {
  s = Trim(s);
  if (s.empty() || !std::all_of(s.begin(), s.end(), IsDigit))
    throw FormatError(std::string("the header's ") + what + " is not a number: " + Quoted(s));
  std::int64_t value = 0;
  for (char c : s) {
    // The bound is checked after each digit, so value never grows past ten times the bound plus
    // nine, however long the digit string is.
    value = value * 10 + (c - '0');
    if (value > kMaxNumber) throw FormatError(std::string("the header's ") + what + " is too large: " + Quoted(s));
  }
  return int(value);
}

// "#CXRLE Pos=X,Y Gen=G": the top-left cell's place; other fields are the writer's own.
void ParsePositionLine(std::string_view line, Pattern& pattern) {
  // In "#CXRLE Pos=-3,7 Gen=0" TakeSigned reads -3 and leaves ",7 Gen=0"; the comma is dropped, 7
  // is read and the rest is not looked at. TakeSigned skips no blanks, so "Pos=1, 2" is refused. A
  // line without "Pos=" leaves the origin as it was.
  const std::size_t at = line.find("Pos=");
  if (at == std::string_view::npos) return;
  std::string_view rest = line.substr(at + 4);
  const auto x = TakeSigned(rest, kMaxNumber);
  if (!x || rest.empty() || rest[0] != ',') throw FormatError("the position line " + Quoted(line) + " is not X,Y");
  rest.remove_prefix(1);
  const auto y = TakeSigned(rest, kMaxNumber);
  if (!y) throw FormatError("the position line " + Quoted(line) + " is not X,Y");
  pattern.origin = PlanePoint{*x, *y};
}

void ParseHeader(std::string_view line, Pattern& pattern) {
  bool haveX = false, haveY = false;
  while (!line.empty()) {
    const std::size_t equals = line.find('=');
    const std::size_t comma = line.find(',');
    // An '=' after the next comma belongs to a later field: in "x, y = 3" the first field has
    // none.
    if (equals == std::string_view::npos || (comma != std::string_view::npos && comma < equals))
      throw FormatError("the header has a field without '=': " + Quoted(line.substr(0, comma)));
    const std::string_view key = Trim(line.substr(0, equals));
    if (key == "rule") {
      // The rule is the header's last field, and may hold commas of its own ("B3/S23:P50,50",
      // "R2,C0,M0,S2..3,B3..3,NM").
      RequireBoardRule(line.substr(equals + 1));
      // All that follows "rule =" is taken as the rule, so x and y must come before it, or the
      // check after the loop raises.
      break;
    }
    // In "x = 3, y = 4" equals is 2 and comma is 5, which gives the two characters " 3"; ParseSize
    // trims them. The last field has no comma, and npos takes the rest of the line.
    const std::string_view value =
        line.substr(equals + 1, comma == std::string_view::npos ? comma : comma - equals - 1);
    line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    if (key == "x") {
      pattern.width = ParseSize(value, "width (x)");
      haveX = true;
    } else if (key == "y") {
      pattern.height = ParseSize(value, "height (y)");
      haveY = true;
    } else {
      throw FormatError("the header has an unknown field " + Quoted(key));
    }
  }
  if (!haveX || !haveY) throw FormatError("the header lacks its width and height (\"x = W, y = H\")");
}

// Adds count live cells at (x, y), joining the run before when it ends there.
void AddLive(Pattern& pattern, std::int64_t x, std::int64_t y, std::int64_t count) {
  if (!pattern.runs.empty()) {
    LiveRun& last = pattern.runs.back();
    // Live items may touch in the text: in "2o3o" the second starts at x 2, where the first run
    // ends, and the two become one run of 5.
    if (last.y == y && std::int64_t(last.x) + last.length == x) {
      // The sum fits an int because ReadRle checks x + count against kMaxNumber before the call.
      last.length += int(count);
      return;
    }
  }
  pattern.runs.push_back({int(x), int(y), int(count)});
}

}  // namespace

// Two loops share pos: the first takes whole lines up to and including the header, the second goes
// on character by character from the line after it.
Pattern ReadRle(std::string_view text) {
  text = WithoutByteOrderMark(text);
  Pattern pattern;
  std::size_t pos = 0;
  int line = 0;
  // Comment lines, then the header.
  for (bool header = false; !header;) {
    // NextLine leaves pos one past the size when the last line has no '\n', so the test cannot be
    // for equality.
    if (pos >= text.size()) throw FormatError("no header line (\"x = W, y = H\") was found");
    const std::string_view content = Trim(NextLine(text, pos));
    ++line;
    if (content.empty()) continue;
    if (content[0] == '#') {
      if (content.substr(0, 6) == "#CXRLE")
        ParsePositionLine(content, pattern);
      else if (content.size() > 1 && content[1] == 'r')
        RequireBoardRule(content.substr(2));  // the older files' rule line
      else
        TakeCommentLine(content.substr(1), pattern.words);
      continue;
    }
    if (content[0] != 'x') throw FormatError("line " + std::to_string(line) + " is not a header: " + Quoted(content));
    ParseHeader(content, pattern);
    header = true;
  }

  ++line;
  // x and y are where the next item starts. Width and height grow with live cells only, so dead
  // cells at a row's end never widen the pattern.
  std::int64_t x = 0, y = 0, width = 0, height = 0;  // the cells' extent
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    if (IsSpace(c)) {
      if (c == '\n') ++line;
      continue;
    }
    std::int64_t count = 1;
    if (IsDigit(c)) {
      const std::size_t start = pos;
      count = 0;
      for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        count = count * 10 + (text[pos] - '0');
        if (count > kMaxNumber)
          throw FormatError("the count " + Quoted(text.substr(start, 12)) + " is too large" + LineText(line));
      }
      if (count == 0) throw FormatError("a count of 0" + LineText(line));
      // Blanks between a count and its tag are skipped here, and their line breaks counted, to
      // keep the line numbers in messages right.
      for (; pos < text.size() && IsSpace(text[pos]); ++pos)
        if (text[pos] == '\n') ++line;
      if (pos >= text.size()) throw FormatError("the text ends after a count, before its tag and the closing '!'");
      // pos now stands on the tag, so the loop's own ++pos steps past the whole item.
      c = text[pos];
    }
    if (c == '$') {
      // "3$" ends the current row and leaves two empty ones below it.
      y += count;
      x = 0;
      if (y > kMaxNumber) throw FormatError("more rows than can be counted" + LineText(line));
    } else if (c == '!') {
      break;
    } else if (c == 'b' || c == '.' || std::isalpha(static_cast<unsigned char>(c))) {
      if (x + count > kMaxNumber) throw FormatError("a row longer than can be counted" + LineText(line));
      if (c != 'b' && c != '.') {
        AddLive(pattern, x, y, count);
        width = std::max(width, x + count);
        height = std::max(height, y + 1);
      }
      x += count;
    } else {
      throw FormatError("unknown tag " + Shown(c) + LineText(line));
    }
  }
  // The '!' branch leaves the loop with pos still on the tag, so pos reaches the size only when no
  // '!' was met.
  if (pos >= text.size()) throw FormatError("the pattern does not end with '!'");
  if (width > pattern.width || height > pattern.height) {
    pattern.notes.push_back("the header says " + std::to_string(pattern.width) + " x " +
                            std::to_string(pattern.height) + " but the cells reach " + std::to_string(width) + " x " +
                            std::to_string(height) + ": read to the cells' extent");
    // Placed where the header's size centres it, as the Life programs place it before they read
    // the cells.
    if (!pattern.origin) pattern.origin = PlanePoint{-(pattern.width / 2), -(pattern.height / 2)};
    // The size changes only after the origin has been worked out from the header's. A 10 x 10
    // header with cells reaching 12 x 4 gives the origin (-5, -5) and then the size 12 x 10.
    pattern.width = int(std::max<std::int64_t>(width, pattern.width));
    pattern.height = int(std::max<std::int64_t>(height, pattern.height));
  }
  return pattern;
}

// A 3 x 3 region with the rows ".o.", "..o" and "ooo" is written as "bo$2bo$3o!".
std::string WriteRle(const BYTE* cells, const BoardRegion& region, std::string_view rule, const PatternWords& words) {
  std::string out = RleCommentLines(words);
  out += "x = " + std::to_string(region.width) + ", y = " + std::to_string(region.height) +
         ", rule = " + std::string(rule) + "\n";
  std::string line;
  auto emit = [&](int count, char tag) {
    std::string item = (count > 1 ? std::to_string(count) : std::string()) + tag;
    // The line is flushed before the item that would overfill it, so a count is never parted from
    // its tag.
    if (line.size() + item.size() > kMaxLineLength) {
      out += line + "\n";
      line.clear();
    }
    line += item;
  };
  int rowsDone = 0;  // rows ended so far by '$'
  for (int r = 0; r < region.height; ++r) {
    const int y = region.top + r;
    // Dead cells after the last live one are left out; the header's width already accounts for
    // them.
    int lastLive = -1;
    for (int c = 0; c < region.width; ++c)
      if (BoardCellAlive(cells, region.left + c, y)) lastLive = c;
    if (lastLive < 0) continue;  // empty rows are counted into the next '$'
    // Live rows 0 and 3 give "3$" between them, and a first live row 2 gives a leading "2$". Empty
    // rows at the bottom are not written, as the header holds the height.
    if (r > rowsDone) emit(r - rowsDone, '$');
    rowsDone = r;
    for (int c = 0; c <= lastLive;) {
      const bool alive = BoardCellAlive(cells, region.left + c, y);
      int run = 0;
      while (c <= lastLive && BoardCellAlive(cells, region.left + c, y) == alive) ++run, ++c;
      emit(run, alive ? 'o' : 'b');
    }
  }
  // A region with no live cell comes out as "!" alone.
  emit(1, '!');
  out += line + "\n";
  return out;
}
