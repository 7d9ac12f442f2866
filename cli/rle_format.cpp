// Reading and writing .rle text. The reader keeps to the format as other Life programs write it and
// refuses what it cannot place exactly; it never holds more than one run per item of the text.
#include "cli/rle_format.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <set>

#include "cli/board_region.h"
#include "cli/cli_errors.h"

namespace {

// Sizes and counts end up in int fields, so this is their ceiling. Digits accumulate in 64 bits
// and are tested after each one, so the largest intermediate is about ten times this value and
// cannot overflow.
constexpr std::int64_t kMaxNumber = std::numeric_limits<int>::max();
constexpr std::size_t kMaxLineLength = 70;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A character as a message shows it: itself when printable, else its code.
std::string Shown(char c) {
  // The cast is needed because std::isprint is undefined for a negative char, which bytes above
  // 127 may be.
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  static const char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

std::string Quoted(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string text(s.substr(0, kShown));
  for (char& c : text)
    if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
  return "\"" + text + (s.size() > kShown ? "...\"" : "\"");
}

// A decimal of at most kMaxNumber, the whole of s.
int ParseSize(std::string_view s, const char* what) {
  s = Trim(s);
  // The empty test matters because std::all_of is true of an empty range: without it "x = ," would
  // pass as a width of 0. Signs are refused as well, since they are not digits.
  if (s.empty() || !std::all_of(s.begin(), s.end(), IsDigit))
    throw FormatError(std::string("the header's ") + what + " is not a number: " + Quoted(s));
  std::int64_t value = 0;
  for (char c : s) {
    value = value * 10 + (c - '0');
    if (value > kMaxNumber) throw FormatError(std::string("the header's ") + what + " is too large: " + Quoted(s));
  }
  return int(value);
}

// Fills in the width and height as their fields are met, a repeated field replacing the earlier
// one. The rule is only checked, after the loop, and is not kept in the pattern.
void ParseHeader(std::string_view line, Pattern& pattern) {
  const char* const lineEnd = line.data() + line.size();
  bool haveX = false, haveY = false;
  std::string rule;
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    std::string_view field = line.substr(0, comma);
    line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) throw FormatError("the header has a field without '=': " + Quoted(field));
    const std::string_view key = Trim(field.substr(0, equals));
    std::string_view value = field.substr(equals + 1);
    if (key == "x") {
      pattern.width = ParseSize(value, "width (x)");
      haveX = true;
    } else if (key == "y") {
      pattern.height = ParseSize(value, "height (y)");
      haveY = true;
    } else if (key == "rule") {
      // A bounded-grid suffix holds a comma of its own ("B3/S23:P50,50"): the rest is the rule's.
      if (Trim(value).find(':') != std::string_view::npos) {
        // The comma split has cut "B3/S23:P50,50" to "B3/S23:P50", so the value is stretched from
        // its own start to the end of the header. Emptying line then ends the loop; otherwise the
        // leftover "50" would be refused as a field without '='. Fields after such a rule are
        // swallowed by it, so x and y must come before.
        value = Trim(std::string_view(value.data(), std::size_t(lineEnd - value.data())));
        line = {};
      }
      rule = std::string(Trim(value));
    } else {
      throw FormatError("the header has an unknown field " + Quoted(key));
    }
  }
  if (!haveX || !haveY) throw FormatError("the header lacks its width and height (\"x = W, y = H\")");
  // No rule means B3/S23.
  if (!rule.empty() && !IsConwayRule(rule)) throw FormatError("the rule " + Quoted(rule) + " is not B3/S23");
}

// Digits 0..8 as a set; false when s holds anything else.
bool ParseNeighbourCounts(std::string_view s, std::set<int>& counts) {
  for (char c : s) {
    if (c < '0' || c > '8') return false;
    counts.insert(c - '0');
  }
  return true;
}

// Checks the form alone: "P50,50" passes, a bare "P" does not. The sizes it gives are not compared
// with the header's.
bool IsBoundedGridSuffix(std::string_view suffix) {
  if (suffix.size() < 2 || !std::isalpha(static_cast<unsigned char>(suffix[0]))) return false;
  return std::all_of(suffix.begin() + 1, suffix.end(),
                     [](char c) { return IsDigit(c) || c == ',' || c == '*' || c == '+' || c == '-'; });
}

// Adds count live cells at (x, y), joining the run before when it ends there.
void AddLive(Pattern& pattern, std::int64_t x, std::int64_t y, std::int64_t count) {
  // "3o2o" at the start of a row first stores a run of 3 at x = 0; the second starts at 3 = 0 + 3,
  // so the run grows to 5. The narrowing to int loses nothing because ReadRle has already held x +
  // count to the width.
  if (!pattern.runs.empty()) {
    LiveRun& last = pattern.runs.back();
    if (last.y == y && std::int64_t(last.x) + last.length == x) {
      last.length += int(count);
      return;
    }
  }
  pattern.runs.push_back({int(x), int(y), int(count)});
}

}  // namespace

// The digits are compared as sets, so their order and repeats do not matter: "B3/S32" is accepted.
// The first letter of each half decides which half is births. A mixed form such as "B3/23" falls
// to the digits-only branch and fails there on its 'B'.
bool IsConwayRule(std::string_view rule) {
  const std::size_t colon = rule.find(':');
  if (colon != std::string_view::npos) {
    if (!IsBoundedGridSuffix(rule.substr(colon + 1))) return false;
    rule = rule.substr(0, colon);
  }
  const std::size_t slash = rule.find('/');
  if (slash == std::string_view::npos) return false;
  std::string_view first = rule.substr(0, slash), second = rule.substr(slash + 1);
  auto letter = [](std::string_view part) {
    return part.empty() ? '\0' : char(std::tolower(static_cast<unsigned char>(part[0])));
  };
  const char a = letter(first), b = letter(second);
  std::set<int> births, survivals;
  if (a == 'b' && b == 's') {
    if (!ParseNeighbourCounts(first.substr(1), births) || !ParseNeighbourCounts(second.substr(1), survivals))
      return false;
  } else if (a == 's' && b == 'b') {
    if (!ParseNeighbourCounts(first.substr(1), survivals) || !ParseNeighbourCounts(second.substr(1), births))
      return false;
  } else if (!ParseNeighbourCounts(first, survivals) || !ParseNeighbourCounts(second, births)) {
    return false;  // the older form: survival digits first
  }
  return births == std::set<int>{3} && survivals == std::set<int>{2, 3};
}

Pattern ReadRle(std::string_view text) {
  Pattern pattern;
  std::size_t pos = 0;
  int line = 0;
  // Comment lines, then the header.
  for (bool header = false; !header;) {
    if (pos >= text.size()) throw FormatError("no header line (\"x = W, y = H\") was found");
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = Trim(text.substr(pos, end - pos));
    // This may be one past the end when the header has no line break after it. Both loops compare
    // pos with the size before reading, so such a text ends in the error for a missing '!'.
    pos = end + 1;
    ++line;
    if (content.empty()) continue;
    if (content[0] == '#') {
      // The first name that is not blank wins; later '#N' lines leave it alone.
      if (content.size() > 1 && content[1] == 'N' && pattern.name.empty()) pattern.name = Trim(content.substr(2));
      continue;
    }
    if (content[0] != 'x') throw FormatError("line " + std::to_string(line) + " is not a header: " + Quoted(content));
    ParseHeader(content, pattern);
    header = true;
  }

  ++line;
  std::int64_t x = 0, y = 0;
  auto where = [&line] { return " (line " + std::to_string(line) + ")"; };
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
      // Stops on the tag, which the switch below handles; the outer loop's ++pos then steps over
      // it.
      for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        count = count * 10 + (text[pos] - '0');
        if (count > kMaxNumber)
          throw FormatError("the count " + Quoted(text.substr(start, 12)) + " is too large" + where());
      }
      if (count == 0) throw FormatError("a count of 0" + where());
      if (pos >= text.size()) throw FormatError("the text ends after a count, before its tag and the closing '!'");
      c = text[pos];
      if (IsSpace(c)) throw FormatError("a count is parted from its tag" + where());
    }
    switch (c) {
      case 'b':
      case 'o':
        if (y >= pattern.height)
          throw FormatError("row " + std::to_string(y + 1) + " is past the header's height of " +
                            std::to_string(pattern.height) + where());
        // Dead cells count too: with a width of 3, "4b" is refused even though it would store
        // nothing.
        if (x + count > pattern.width)
          throw FormatError("row " + std::to_string(y + 1) + " is longer than the header's width of " +
                            std::to_string(pattern.width) + where());
        if (c == 'o') AddLive(pattern, x, y, count);
        x += count;
        break;
      case '$':
        // Held just past the last row: only a cell written there is an error.
        y = std::min(y + count, std::int64_t(pattern.height));
        x = 0;
        break;
      case '!':
        return pattern;
      default:
        throw FormatError("unknown tag " + Shown(c) + where());
    }
  }
  throw FormatError("the pattern does not end with '!'");
}

// Dead cells after a row's last live one, and empty rows at the end, are left to the header's
// size. Rows ".o.", "..." and "oo." give "bo2$2o!".
std::string WriteRle(const BYTE* cells, const BoardRegion& region, std::string_view rule) {
  std::string out = "x = " + std::to_string(region.width) + ", y = " + std::to_string(region.height) +
                    ", rule = " + std::string(rule) + "\n";
  std::string line;
  auto emit = [&](int count, char tag) {
    std::string item = (count > 1 ? std::to_string(count) : std::string()) + tag;
    // The line is broken before an item, never inside it, because ReadRle refuses a count parted
    // from its tag.
    if (line.size() + item.size() > kMaxLineLength) {
      out += line + "\n";
      line.clear();
    }
    line += item;
  };
  int rowsDone = 0;  // rows ended so far by '$'
  for (int r = 0; r < region.height; ++r) {
    const int y = region.top + r;
    int lastLive = -1;
    for (int c = 0; c < region.width; ++c)
      if (BoardCellAlive(cells, region.left + c, y)) lastLive = c;
    if (lastLive < 0) continue;  // empty rows are counted into the next '$'
    // Row ends are written only once a later live row needs them: if the first live row is 2, the
    // text opens with "2$".
    if (r > rowsDone) emit(r - rowsDone, '$');
    rowsDone = r;
    // The inner loop alone advances c. Its first test compares a cell with itself, so each run is
    // at least 1 long.
    for (int c = 0; c <= lastLive;) {
      const bool alive = BoardCellAlive(cells, region.left + c, y);
      int run = 0;
      while (c <= lastLive && BoardCellAlive(cells, region.left + c, y) == alive) ++run, ++c;
      emit(run, alive ? 'o' : 'b');
    }
  }
  // Goes through emit so that the closing mark also keeps to the line limit; it leaves line
  // non-empty for the final flush.
  emit(1, '!');
  out += line + "\n";
  return out;
}
