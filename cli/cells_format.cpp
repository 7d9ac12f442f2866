/*
 * Converts plaintext Life patterns to and from cells. Reading turns each row into runs of live
 * cells (start column, row, length) and takes the longest row as the width; writing prints a
 * region of a board, one line a row. The reader is the more lenient side: it also takes '*' as
 * live and drops trailing blanks.
 */
#include "cli/cells_format.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "cli/cli_errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Shown(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  return "byte " + std::to_string(int(static_cast<unsigned char>(c)));
}

}  // namespace

Pattern ReadCells(std::string_view text) {
  constexpr std::int64_t kMaxRows = std::numeric_limits<int>::max();
  Pattern pattern;
  std::int64_t rows = 0;
  int lineNumber = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line[0] == '!') {
      constexpr std::string_view kName = "!Name:";
      // The first name that is not blank wins; a blank one leaves the field empty for a later line
      // to fill.
      if (pattern.name.empty() && line.substr(0, kName.size()) == kName) {
        std::string_view name = line.substr(kName.size());
        while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
        pattern.name = name;
      }
      continue;
    }
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    if (rows == kMaxRows) throw FormatError("more rows than can be counted");
    const int y = int(rows++);
    int runStart = -1;
    // One step past the end a dead cell is assumed, so that a run reaching the edge is closed:
    // ".OO" starts at 1 and closes at x = 3, length 2.
    for (std::size_t x = 0; x <= line.size(); ++x) {
      const char c = x < line.size() ? line[x] : '.';
      const bool alive = c == 'O' || c == '*';
      if (!alive && c != '.')
        throw FormatError("unexpected " + Shown(c) + " in line " + std::to_string(lineNumber) +
                          " (a row holds only '.' and 'O')");
      if (alive && runStart < 0) runStart = int(x);
      if (!alive && runStart >= 0) {
        pattern.runs.push_back({runStart, y, int(x) - runStart});
        runStart = -1;
      }
    }
    if (line.size() > std::size_t(pattern.width)) pattern.width = int(line.size());
  }
  pattern.height = int(rows);
  return pattern;
}

std::string WriteCells(const BYTE* cells, const BoardRegion& region, std::string_view name, bool fullRows) {
  std::string out;
  if (!name.empty()) out += "!Name: " + std::string(name) + "\n";
  for (int r = 0; r < region.height; ++r) {
    std::string row;
    for (int c = 0; c < region.width; ++c) row += BoardCellAlive(cells, region.left + c, region.top + r) ? 'O' : '.';
    // In a row with no live cell the search gives npos, and npos + 1 wraps to 0, so the row
    // becomes an empty line.
    if (!fullRows) row.erase(row.find_last_not_of('.') + 1);
    out += row + "\n";
  }
  return out;
}
