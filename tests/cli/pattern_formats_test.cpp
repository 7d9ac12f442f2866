// The .rle and .cells readers and writers on their own: what they accept, what they refuse with
// which reason, and that a written text reads back to the same cells.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cli/board_region.h"
#include "cli/cells_format.h"
#include "cli/cli_errors.h"
#include "cli/rle_format.h"
#include "doc/board_size.h"
#include "doc/kestrune_doc.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Spreads the runs into single (x, y) cells. The set drops order and overlap, so two readings
// compare equal however their rows are split into runs.
Cells LiveOf(const Pattern& pattern) {
  Cells live;
  for (const LiveRun& run : pattern.runs)
    for (int i = 0; i < run.length; ++i) live.insert({run.x + i, run.y});
  return live;
}

// Cells are (x, y) with y growing downwards: the rows are .O., ..O and OOO, in RLE bo$2bo$3o!.
const Cells kGlider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// A count applies to the tag after it: 49bo3$o! passes x 0 to 48, sets (49, 0), goes down three
// rows and sets (0, 3). Line breaks may fall between items, and text after '!' is ignored. In the
// last row the closing $ steps below a pattern 2 high, which is accepted because no cell follows.
TEST(RleReader, ReadsTheWaysPatternsAreWritten) {
  const struct Row {
    const char* text;
    int width, height;
    Cells live;
  } rows[] = {
      {"x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", 3, 3, kGlider},
      {"#N Glider\n#C a comment\nx=3,y=3,rule=b3/s23\nbo$2bo$3o!", 3, 3, kGlider},
      {"x = 3, y = 3, rule = 23/3\nb\no $2b\no$\n3o ! anything after", 3, 3, kGlider},
      {"x = 3, y = 3, rule = S23/B3\nbo$2bo$3o!", 3, 3, kGlider},
      {"x = 3, y = 3\nbo$2bo$3o!", 3, 3, kGlider},
      {"x = 50, y = 50, rule = B3/S23:P50,50\n49bo3$o!", 50, 50, {{49, 0}, {0, 3}}},
      {"x = 4, y = 4, rule = B3/S23:T4,4\n4o$$$obbo!", 4, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {3, 3}}},
      {"x = 0, y = 0\n!", 0, 0, {}},
      {"x = 5, y = 2\n5b$2o$!", 5, 2, {{0, 1}, {1, 1}}},
  };
  for (const Row& row : rows) {
    const Pattern pattern = ReadRle(row.text);
    EXPECT_EQ(pattern.width, row.width) << row.text;
    EXPECT_EQ(pattern.height, row.height) << row.text;
    EXPECT_EQ(LiveOf(pattern), row.live) << row.text;
  }
  EXPECT_EQ(ReadRle("#N Glider\nx = 3, y = 3\nbo$2bo$3o!").name, "Glider");
}

// Dead cells count against the width too: 2o2b makes 4 in a width of 3. 2147483648 is one more
// than a 32-bit int holds, so the size check is tried right at that edge. The rule 3/23 names
// survival first and means B23/S3, unlike the accepted 23/3.
TEST(RleReader, RefusesBadPatternsSayingWhy) {
  const struct Row {
    const char* text;
    const char* reason;  // part of the message
  } rows[] = {
      {"x = 3, y = 3\nbo$2bq$3o!", "unknown tag 'q' (line 2)"},
      {"x = 3, y = 3\nbo$2b\x01$3o!", "unknown tag byte 0x01"},
      {"x = 3, y = 3\n99999999999o!", "too large"},
      {"x = 3, y = 3\n2147483648o!", "too large"},
      {"x = 3, y = 3\n0o!", "a count of 0"},
      {"x = 3, y = 3\nbo$2bo$3o$o!", "row 4 is past the header's height of 3"},
      {"x = 3, y = 3\n4o!", "row 1 is longer than the header's width of 3"},
      {"x = 3, y = 3\nbo$2bo$2o2b!", "longer than the header's width"},
      {"x = 3, y = 3\nbo$2bo$3o", "does not end with '!'"},
      {"x = 3, y = 3\nbo$2bo$3", "ends after a count"},
      {"x = 3, y = 3\n2 o!", "parted from its tag"},
      {"#C only comments\n", "no header"},
      {"bo$2bo$3o!", "not a header"},
      {"x = 3\nbo!", "lacks its width and height"},
      {"x = three, y = 3\nbo!", "not a number"},
      {"x = 99999999999, y = 3\nbo!", "too large"},
      {"x = 3, y = 3, z = 1\nbo!", "unknown field"},
      {"x = 3, y = 3, rule = B36/S23\nbo!", "the rule \"B36/S23\" is not B3/S23"},
      {"x = 3, y = 3, rule = B3/S23:Q\nbo!", "the rule \"B3/S23:Q\" is not B3/S23"},
      {"x = 3, y = 3, rule = 3/23\nbo!", "is not B3/S23"},
  };
  for (const Row& row : rows) {
    try {
      ReadRle(row.text);
      ADD_FAILURE() << "accepted: " << row.text;
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what() << " for " << row.text;
    }
  }
}

TEST(CellsReader, ReadsRowsCommentsAndShortRows) {
  // Lines starting with '!' add no row, so five lines give a height of 3.
  const Pattern glider = ReadCells("!Name: glider\n!\n.O.\n..O\nOOO\n");
  EXPECT_EQ(glider.name, "glider");
  EXPECT_EQ(glider.width, 3);
  EXPECT_EQ(glider.height, 3);
  EXPECT_EQ(LiveOf(glider), kGlider);

  // '*' is alive, a short row is padded, an empty line is an empty row, trailing blanks and CR go.
  const Pattern rows = ReadCells("*\r\n\n...**  \n.O");
  // The width is that of the longest row without its trailing blanks: three dots and two stars
  // make 5. The last row counts although no line end follows it.
  EXPECT_EQ(rows.width, 5);
  EXPECT_EQ(rows.height, 4);
  EXPECT_EQ(LiveOf(rows), (Cells{{0, 0}, {3, 2}, {4, 2}, {1, 3}}));

  try {
    ReadCells(".O.\n.X.\n");
    ADD_FAILURE() << "accepted an X";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("'X' in line 2"), std::string::npos) << e.what();
  }
}

// The framework builds a new fixture for each test, so cells starts out dead. Set does not check
// its coordinates; they must lie on the board.
class BoardWriters : public ::testing::Test {
 protected:
  BYTE cells[CKestruneDoc::CELL_COUNT] = {};
  void Set(int x, int y, BYTE value = 1) { cells[CKestruneDoc::CellIndex(x, y)] = value; }
};

TEST_F(BoardWriters, WriteTheWholeBoardOrTheLiveBoundingBox) {
  Set(24, 23);
  Set(25, 24, 5);  // any non-zero byte is alive
  Set(23, 25);
  Set(24, 25);
  Set(25, 25);
  const std::string size = std::to_string(kGridSize);
  // 23$ passes the empty rows above the glider. Dead cells after a row's last live one and the
  // rows below are left out; the header carries the full size.
  EXPECT_EQ(WriteRle(cells, WholeBoard(), kBoundedBoardRule),
            "x = " + size + ", y = " + size + ", rule = B3/S23:P" + size + "," + size + "\n23$24bo$25bo$23b3o!\n");
  EXPECT_EQ(WriteRle(cells, LiveBoundingBox(cells), kPlainRule), "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  // With false a row ends at its last live cell, .O and not .O.; with true it runs to the full
  // width, as the size check on the whole board shows.
  EXPECT_EQ(WriteCells(cells, LiveBoundingBox(cells), "glider", false), "!Name: glider\n.O\n..O\nOOO\n");
  const std::string whole = WriteCells(cells, WholeBoard(), "", true);
  const std::size_t line = kGridSize + 1;  // a row and its line end
  EXPECT_EQ(whole.size(), kGridSize * line);
  EXPECT_EQ(whole.substr(23 * line, line), std::string(24, '.') + "O" + std::string(kGridSize - 25, '.') + "\n");

  std::memset(cells, 0, sizeof cells);
  EXPECT_EQ(WriteRle(cells, LiveBoundingBox(cells), kPlainRule), "x = 0, y = 0, rule = B3/S23\n!\n");
}

// Where x + y is even, no two side-by-side cells are both live, so runs are one cell long; the
// remainder by 11 removes some to vary the gaps. (1, 1) gives 10 and is set, (0, 0) gives 0 and is
// not.
TEST_F(BoardWriters, WrittenTextsReadBackToTheSameCellsInShortLines) {
  // A checkerboard with gaps: many short items, so the lines must wrap.
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if ((x + y) % 2 == 0 && (x * 7 + y * 3) % 11 != 0) Set(x, y);
  Cells board;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (cells[CKestruneDoc::CellIndex(x, y)]) board.insert({x, y});

  const std::string rle = WriteRle(cells, WholeBoard(), kBoundedBoardRule);
  for (std::size_t start = 0, end; (end = rle.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 70u) << rle.substr(start, end - start);
  const Pattern fromRle = ReadRle(rle);
  EXPECT_EQ(fromRle.width, kGridSize);
  EXPECT_EQ(fromRle.height, kGridSize);
  EXPECT_EQ(LiveOf(fromRle), board);

  // A .cells text has no size header, so rows are written in full to keep the board's width even
  // if its last column is dead.
  const Pattern fromCells = ReadCells(WriteCells(cells, WholeBoard(), "board", true));
  EXPECT_EQ(fromCells.width, kGridSize);
  EXPECT_EQ(fromCells.height, kGridSize);
  EXPECT_EQ(LiveOf(fromCells), board);
}

}  // namespace
