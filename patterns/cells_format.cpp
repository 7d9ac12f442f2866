/*
 * Reads and writes patterns as plain text, one line per row. The reader goes line by line: a line
 * starting with '!' feeds the pattern's words, while any other is a row whose live cells are
 * gathered into horizontal runs. The writer puts the words' comment lines first, then the region's
 * rows.
 */
#include "patterns/cells_format.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

#include "patterns/pattern_error.h"
#include "patterns/pattern_words.h"
#include "patterns/text_scan.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A "!Key:" line's value, trimmed; nullopt when the line is not that key's.
std::optional<std::string> KeyValue(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return std::nullopt;
  std::string_view value = line.substr(key.size());
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
  return std::string(value);
}

}  // namespace

Pattern ReadCells(std::string_view text) {
  text = pattern_text::WithoutByteOrderMark(text);
  constexpr std::int64_t kMaxRows = std::numeric_limits<int>::max();
  Pattern pattern;
  std::int64_t rows = 0;
  int lineNumber = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    // A last line without a newline still counts, and a final newline adds no empty row.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line[0] == '!') {
      PatternWords& words = pattern.words;
      const auto name = KeyValue(line, "!Name:");
      const auto author = KeyValue(line, "!Author:");
      // The first non-empty name wins; a later "!Name:" line is kept whole among the comments, as
      // with the author.
      if (name && words.name.empty()) {
        words.name = *name;
      } else if (author && words.author.empty()) {
        words.author = *author;
      } else {
        std::string_view comment = line.substr(1);
        while (!comment.empty() && IsBlank(comment.back())) comment.remove_suffix(1);
        words.comments.emplace_back(comment);
      }
      continue;
    }
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    if (rows == kMaxRows) throw FormatError("more rows than can be counted");
    const int y = int(rows++);
    int runStart = -1;
    // One step past the end reads as a dead cell, closing a run that touches it: "OO" gives start
    // 0, length 2 at x = 2.
    for (std::size_t x = 0; x <= line.size(); ++x) {
      const char c = x < line.size() ? line[x] : '.';
      const bool alive = c == 'O' || c == 'o' || c == '*';
      if (!alive && c != '.')
        throw FormatError("unexpected " + pattern_text::Shown(c) + " in line " + std::to_string(lineNumber) +
                          " (a row holds only '.' and 'O')");
      if (alive && runStart < 0) runStart = int(x);
      if (!alive && runStart >= 0) {
        pattern.runs.push_back({runStart, y, int(x) - runStart});
        runStart = -1;
      }
    }
    // Trailing dots count towards the width, and a blank line still counts as a row.
    if (line.size() > std::size_t(pattern.width)) pattern.width = int(line.size());
  }
  pattern.height = int(rows);
  return pattern;
}

std::string WriteCells(const BYTE* cells, const BoardRegion& region, const PatternWords& words, bool fullRows) {
  std::string out = CellsCommentLines(words);
  for (int r = 0; r < region.height; ++r) {
    std::string row;
    for (int c = 0; c < region.width; ++c) row += BoardCellAlive(cells, region.left + c, region.top + r) ? 'O' : '.';
    // In an all-dead row the search gives npos, and npos + 1 wraps to 0, so the row becomes an
    // empty line, which ReadCells still counts.
    if (!fullRows) row.erase(row.find_last_not_of('.') + 1);
    out += row + "\n";
  }
  return out;
}
