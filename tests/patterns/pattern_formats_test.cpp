// The pattern readers and writers on their own: which board each text gives or the reason it is
// refused, what each reader accepts, and that a written text reads back to the same cells.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "doc/board_size.h"
#include "doc/kestrune_doc.h"
#include "patterns/board_region.h"
#include "patterns/cells_format.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_placement.h"
#include "patterns/pattern_text.h"
#include "patterns/pattern_words.h"
#include "patterns/rle_format.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Run-length rows become a set of (x, y) cells in the pattern's own coordinates, so two patterns
// compare equal whatever the order of their runs or the way a row is split. A run at x = 0, y = 2
// of length 3 gives (0, 2), (1, 2) and (2, 2).
Cells LiveOf(const Pattern& pattern) {
  Cells live;
  for (const LiveRun& run : pattern.runs)
    for (int i = 0; i < run.length; ++i) live.insert({run.x + i, run.y});
  return live;
}

// Pairs are (x, y) with y growing downwards: the rows are ".O.", "..O" and "OOO", which RLE writes
// as bo$2bo$3o!.
const Cells kGlider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// The shift is added without a bounds check, so the caller picks offsets that keep the cells on
// the board.
Cells Moved(const Cells& cells, int dx, int dy) {
  Cells moved;
  for (const auto& [x, y] : cells) moved.insert({x + dx, y + dy});
  return moved;
}

// The board's middle cell is the plane's (0, 0): a 3 x 3 pattern centred there starts one cell up
// and left of it.
constexpr int kMiddle = kGridSize / 2;
// With a 50 x 50 board the middle is 25 and the offset 24, so the glider's cell (1, 0) is expected
// at (25, 24).
const Cells kCentredGlider = Moved(kGlider, kMiddle - 1, kMiddle - 1);

// The board a text gives, read by its content and placed as a file opened without options is.
Cells BoardOf(std::string_view text) {
  // The board starts as all 7, not 0: a cell that placing leaves unwritten would read as alive and
  // break the comparison, so the tests also prove that the dead cells are cleared.
  std::vector<BYTE> board(kCellCount, 7);
  // An exception from either the reading or the placing leaves through here, so a refusal row may
  // be about a bad text or about a good pattern that does not fit.
  PlacePattern(ReadPatternText(text), Placement{}, board.data());
  Cells live;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (board[std::size_t(CKestruneDoc::CellIndex(x, y))] != 0) live.insert({x, y});
  return live;
}

// Expected cells are board cells, a plane position plus 25. A 4 x 2 pattern starts at 25 - 2 = 23
// and 25 - 1 = 24. "Pos=-25,-25" lands on (0, 0), while "Pos=23,-25" starts at column 48, so a
// pattern three wide needs column 50 and the last one is 49.
TEST(PatternText, EachFormatGivesItsBoardOrTheReason) {
  // One live cell in row 0, a step to row 1, then 58 more to row 59 and a second live cell: 60
  // rows, ten more than the board has.
  const std::string tall = "x = 1, y = 60\n" + std::string("o$") + "58$o!";
  // In the macrocell glider, the level 4 node is 16 x 16 with its top-left at (-8, -7), and names
  // its quarters in the order NW, NE, SW, SE. Leaf 1 in the NE has cells (0, 6) and (1, 7), so
  // they are at (8, 6) and (9, 7) in the node and at (0, -1) and (1, 0) on the plane. Leaves 2 and
  // 3 give the bottom row, (-1, 1), (0, 1) and (1, 1).
  const struct Row {
    std::string text;
    Cells board;         // when read
    const char* reason;  // when refused: part of the message
  } rows[] = {
      // RLE: B3/S23 in every notation, with or without the board's own bounded plane.
      {"x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3, rule = B3S23\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3, rule = b3s23\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3, rule = 23/3\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3, rule = s23/b3\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3, rule = B3/S23:P50,50\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"#N Glider\n#O someone\n#C a comment\nx = 3, y = 3\nbo$2bo$3o!", kCentredGlider, nullptr},
      // Placement: the top-left cell at the middle less half the size, rounded down; a position line.
      {"x = 4, y = 2\n4o$4o!",
       {{23, 24}, {24, 24}, {25, 24}, {26, 24}, {23, 25}, {24, 25}, {25, 25}, {26, 25}},
       nullptr},
      {"x = 1, y = 1\no!", {{25, 25}}, nullptr},
      {"#CXRLE Pos=-25,-25 Gen=3\nx = 3, y = 3\nbo$2bo$3o!", kGlider, nullptr},
      {"#CXRLE Pos=23,-25\nx = 3, y = 3\nbo$2bo$3o!", {}, "reaches outside the 50 x 50 board"},
      {tall, {}, "span 1 x 60, more than the 50 x 50 board"},
      // Leniency: a byte order mark, a count parted from its tag, other letters alive, a header
      // smaller than the cells (placed where the header centres it).
      {"\xEF\xBB\xBFx = 3, y = 3\nbo$2bo$3o!", kCentredGlider, nullptr},
      {"x = 3, y = 3\nbo$2\nbo$3\n  o!", kCentredGlider, nullptr},
      {"x = 3, y = 3\nbA$2bz$xAo!", kCentredGlider, nullptr},
      {"x = 1, y = 1\nbo$2bo$3o!", Moved(kGlider, kMiddle, kMiddle), nullptr},
      // Other rules and universes, each named.
      {"x = 3, y = 3, rule = B36/S23\nbo!", {}, "the rule \"B36/S23\" is not B3/S23"},
      {"x = 3, y = 3, rule = R2,C0,M0,S2..3,B3..3,NM\nbo!", {}, "(Larger than Life) is not B3/S23"},
      {"x = 3, y = 3, rule = 23/3/3\nbo!", {}, "(Generations) is not B3/S23"},
      {"x = 3, y = 3, rule = B3/S23:T48,48\nbo!", {}, "a torus (\"T48,48\")"},
      {"x = 3, y = 3, rule = B3/S23:K50,50\nbo!", {}, "a Klein bottle"},
      {"x = 3, y = 3, rule = B3/S23:C50,50\nbo!", {}, "a cross-surface"},
      {"x = 3, y = 3, rule = B3/S23:S50\nbo!", {}, "a sphere"},
      {"x = 3, y = 3, rule = B3/S23:P48,48\nbo!", {}, "a bounded plane of 48x48"},
      {"x = 3, y = 3, rule = B3/S23:Q\nbo!", {}, "an unknown topology"},
      // Life 1.05: blocks placed by "#P" (a bare one at the middle), its rule lines.
      {"#Life 1.05\n#D A glider\n#N\n#P -1 -1\n.*\n..*\n***\n", kCentredGlider, nullptr},
      {"#Life 1.05\n#R 23/3\n#P\n.*\n..*\n***\n", Moved(kGlider, kMiddle, kMiddle), nullptr},
      {"#Life 1.05\n#P -25 -25\n*\n#P 24 24\n*\n", {{0, 0}, {49, 49}}, nullptr},
      {"#Life 1.05\n#R 34/3\n#P\n*\n", {}, "the rule \"34/3\" is not B3/S23"},
      {"#Life 1.05\n#P 1 x\n*\n", {}, "is not \"#P x y\" (line 2)"},
      {"#Life 1.05\n#P\n.*\n.x\n", {}, "unexpected 'x' in a row (line 4)"},
      // Life 1.06: absolute cells.
      {"#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", kCentredGlider, nullptr},
      {"#Life 1.06\n-25 -25\n24 24\n", {{0, 0}, {49, 49}}, nullptr},
      {"#Life 1.06\n25 0\n", {}, "reaches outside"},
      {"#Life 1.06\n0 0\n1\n", {}, "\"1\" is not a cell \"x y\" (line 3)"},
      // Plaintext, with or without its comment lines, lower-case 'o' too.
      {"!Name: glider\n.O.\n..O\nOOO\n", kCentredGlider, nullptr},
      {".o.\n..o\nooo\n", kCentredGlider, nullptr},
      // Macrocell, as the Life programs write it: the root's top-left at (-2^(k-1), 1 - 2^(k-1)).
      {"[M2] (golly 3.3)\n#R B3/S23\n$$$$$$*$.*$\n.......*$\n**$\n4 0 1 2 3\n", kCentredGlider, nullptr},
      {"[M2]\n#R B3/S23:T16,16\n*$\n4 1 0 0 0\n", {}, "a torus"},
      {"[M2]\n1 0 1 0 1\n", {}, "multi-state"},
      {"[M2]\n*$\n4 0 2 0 0\n", {}, "names a node not yet given (line 3)"},
      {"[M2]\n*$\n4 0 1 0 0\n4 0 2 0 0\n", {}, "joins nodes of another level (line 4)"},
      {"[M2]\n.........*$\n", {}, "a leaf larger than 8 x 8"},
      // Anything else is no pattern.
      {"hello", {}, "not a Life pattern"},
  };
  for (const Row& row : rows) {
    // A null reason marks a text that must be read. The other rows leave their board empty, and it
    // is not looked at.
    if (row.reason == nullptr) {
      EXPECT_EQ(BoardOf(row.text), row.board) << row.text;
      continue;
    }
    try {
      BoardOf(row.text);
      // Reached only when nothing was thrown. The failure does not end the test, so the remaining
      // rows still run.
      ADD_FAILURE() << "accepted: " << row.text;
    } catch (const FormatError& e) {
      // Only a part of the message is matched, so the wording around it may change without
      // touching the table. An exception that is not a FormatError is not caught here and fails
      // the test.
      EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what() << " for " << row.text;
    }
  }
}

// Only the text is passed, without a file name. A plain "# " comment leads to RLE when a header
// line follows, but to none when "#Life 1.05" follows. The last row gives its length, 12, because
// the 11 characters are followed by a zero byte that a plain literal would lose; that byte alone
// turns a Life 1.05 text into no pattern.
TEST(PatternText, KindsAreToldByContentAlone) {
  std::string document(16, '\0');
  document[0] = '!';  // a document's first byte may be any; its zero bytes mark it
  const struct Row {
    std::string text;
    PatternKind kind;
  } rows[] = {
      {"#Life 1.05\n", PatternKind::life105},
      {"\xEF\xBB\xBF\n#Life 1.06\n", PatternKind::life106},
      {"[M2] (golly 3.3)\n", PatternKind::macrocell},
      {"#N name\n", PatternKind::rle},
      {"#CXRLE Pos=0,0\n", PatternKind::rle},
      {"#C x\n", PatternKind::rle},
      {"x=3,y=3\n", PatternKind::rle},
      {"x = 3, y = 3\n", PatternKind::rle},
      {"# ark1 -- 16 cells\n#\nx = 32, y = 29\n", PatternKind::rle},
      {"# a comment\n#Life 1.05\n", PatternKind::none},
      {"!Name: a\n", PatternKind::cells},
      {"..O.\n", PatternKind::cells},
      {document, PatternKind::none},
      {"#Lif", PatternKind::none},
      {"xyz\n", PatternKind::none},
      {"", PatternKind::none},
      {std::string("#Life 1.05\n\0", 12), PatternKind::none},
  };
  for (const Row& row : rows) EXPECT_EQ(PatternKindOf(row.text), row.kind) << row.text;
}

TEST(PatternText, WordsAndLenientReadsAreKept) {
  // The header claims 1 x 1 on purpose, while the cells reach 3 x 3. The pattern is still read,
  // takes its size from the cells and carries one note about the difference.
  const Pattern rle = ReadPatternText("#N Glider\n#O Someone\n#C one\n#C two\nx = 1, y = 1\nbo$2bo$3o!");
  EXPECT_EQ(rle.words.name, "Glider");
  EXPECT_EQ(rle.words.author, "Someone");
  EXPECT_EQ(rle.words.comments, (std::vector<std::string>{"one", "two"}));
  // An ASSERT, because the next line indexes notes[0], which must exist.
  ASSERT_EQ(rle.notes.size(), 1u);
  EXPECT_EQ(rle.notes[0], "the header says 1 x 1 but the cells reach 3 x 3: read to the cells' extent");
  EXPECT_EQ(rle.width, 3);

  // Nothing in this text gives a name: both "#D" lines, the first one too, are kept as comments in
  // their order.
  const Pattern life = ReadPatternText("#Life 1.05\n#D Acorn\n#D by someone\n#P\n*\n");
  EXPECT_EQ(life.words.comments, (std::vector<std::string>{"Acorn", "by someone"}));
  // "!Name:" and "!Author:" fill their own fields; a "!" line without such a key is a comment.
  const Pattern cells = ReadPatternText("!Name: g\n!Author: a\n!said\n*\n");
  EXPECT_EQ(cells.words.name, "g");
  EXPECT_EQ(cells.words.author, "a");
  EXPECT_EQ(cells.words.comments, (std::vector<std::string>{"said"}));

  // The second comment holds a line break. Both writers must turn it into a space, since otherwise
  // "three" would start a line of its own without the comment mark and be read as part of the
  // pattern.
  const PatternWords words{"Glider", "Someone", {"one", "two\nthree"}};
  EXPECT_EQ(RleCommentLines(words), "#N Glider\n#O Someone\n#C one\n#C two three\n");
  EXPECT_EQ(CellsCommentLines(words), "!Name: Glider\n!Author: Someone\n!one\n!two three\n");
}

// These call ReadRle directly, so the cells are the pattern's own, not yet placed on a board. The
// size is the header's, enlarged where live cells go past it: a fourth row makes 3 x 3 into 3 x 4,
// and 4o makes it 4 x 3. Dead cells do not enlarge it: 2o2b ends at column 4, yet the width stays
// 3. In 4o$$$obbo! the three row ends lead from row 0 to row 3.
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
      {"x = 4, y = 4, rule = B3/S23:P50,50\n4o$$$obbo!", 4, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {3, 3}}},
      {"x = 3, y = 3\nbo$2bo$3o$o!", 3, 4, {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}}},
      {"x = 3, y = 3\n4o!", 4, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"x = 3, y = 3\nbo$2bo$2o2b!", 3, 3, {{1, 0}, {2, 1}, {0, 2}, {1, 2}}},
      {"x = 3, y = 3\n2 o!", 3, 3, {{0, 0}, {1, 0}}},
      {"x = 0, y = 0\n!", 0, 0, {}},
      {"x = 5, y = 2\n5b$2o$!", 5, 2, {{0, 1}, {1, 1}}},
  };
  for (const Row& row : rows) {
    const Pattern pattern = ReadRle(row.text);
    EXPECT_EQ(pattern.width, row.width) << row.text;
    EXPECT_EQ(pattern.height, row.height) << row.text;
    EXPECT_EQ(LiveOf(pattern), row.live) << row.text;
  }
  EXPECT_EQ(ReadRle("#N Glider\nx = 3, y = 3\nbo$2bo$3o!").words.name, "Glider");
}

// 2147483648 is one more than the largest 32-bit int, so it tests the limit itself, and
// 99999999999 lies far past it. In the digits-only notation survival comes first: 23/3 is B3/S23,
// but 3/23 is another rule and must be refused.
TEST(RleReader, RefusesBadPatternsSayingWhy) {
  const struct Row {
    const char* text;
    const char* reason;  // part of the message
  } rows[] = {
      {"x = 3, y = 3\nbo$2b%$3o!", "unknown tag '%' (line 2)"},
      {"x = 3, y = 3\nbo$2b\x01$3o!", "unknown tag byte 0x01"},
      {"x = 3, y = 3\n99999999999o!", "too large"},
      {"x = 3, y = 3\n2147483648o!", "too large"},
      {"x = 3, y = 3\n0o!", "a count of 0"},
      {"x = 3, y = 3, rule = B3/S23:T4,4\n4o$$$obbo!", "a torus"},
      {"x = 3, y = 3\nbo$2bo$3o", "does not end with '!'"},
      {"x = 3, y = 3\nbo$2bo$3", "ends after a count"},
      {"#C only comments\n", "no header"},
      {"bo$2bo$3o!", "not a header"},
      {"x = 3\nbo!", "lacks its width and height"},
      {"x = three, y = 3\nbo!", "not a number"},
      {"x = 99999999999, y = 3\nbo!", "too large"},
      {"x = 3, y = 3, z = 1\nbo!", "unknown field"},
      {"x = 3, y = 3, rule = B36/S23\nbo!", "the rule \"B36/S23\" is not B3/S23"},
      {"x = 3, y = 3, rule = B3/S23:Q\nbo!", "an unknown topology \"Q\""},
      {"x = 3, y = 3, rule = 3/23\nbo!", "is not B3/S23"},
  };
  for (const Row& row : rows) {
    try {
      ReadRle(row.text);
      ADD_FAILURE() << "accepted: " << row.text;
    } catch (const FormatError& e) {
      // Both the message and the text are printed on failure, so a changed wording can be told
      // from a wrong refusal.
      EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what() << " for " << row.text;
    }
  }
}

TEST(CellsReader, ReadsRowsCommentsAndShortRows) {
  // The lone "!" is an empty comment line; it must not count as a row, or the height would be 4.
  const Pattern glider = ReadCells("!Name: glider\n!\n.O.\n..O\nOOO\n");
  EXPECT_EQ(glider.words.name, "glider");
  EXPECT_EQ(glider.width, 3);
  EXPECT_EQ(glider.height, 3);
  EXPECT_EQ(LiveOf(glider), kGlider);

  // '*' is alive, a short row is padded, an empty line is an empty row, trailing blanks and CR go.
  const Pattern rows = ReadCells("*\r\n\n...**  \n.O");
  // The third row, "...**", sets the width of 5; the two blanks after it do not count. The last
  // row has no line end and still counts, which makes the height 4.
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

// GoogleTest makes a new fixture object for each test, so both tests start from an all-dead board
// and cannot see each other's cells.
class BoardWriters : public ::testing::Test {
 protected:
  BYTE cells[CKestruneDoc::CELL_COUNT] = {};
  // CellIndex decides where a cell lies in the array, so the tests do not depend on its layout.
  // Nothing checks the range: x and y must be within 0 to kGridSize - 1.
  void Set(int x, int y, BYTE value = 1) { cells[CKestruneDoc::CellIndex(x, y)] = value; }
};

// The live cells are the glider with its bounding box starting at (23, 23).
TEST_F(BoardWriters, WriteTheWholeBoardOrTheLiveBoundingBox) {
  Set(24, 23);
  Set(25, 24, 5);  // any non-zero byte is alive
  Set(23, 25);
  Set(24, 25);
  Set(25, 25);
  const std::string size = std::to_string(kGridSize);
  // 23$ skips rows 0 to 22, then each row counts its dead cells from column 0: 24b before the cell
  // at x = 24. Dead cells after the last live one in a row and the empty rows below are not
  // written.
  EXPECT_EQ(WriteRle(cells, WholeBoard(), kBoundedBoardRule),
            "x = " + size + ", y = " + size + ", rule = B3/S23:P" + size + "," + size + "\n23$24bo$25bo$23b3o!\n");
  // Positions are now relative to the box, so x = 24 becomes 24 - 23 = 1 and the text starts with
  // bo.
  EXPECT_EQ(WriteRle(cells, LiveBoundingBox(cells), kPlainRule), "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  // With false as the last argument the rows stop at their last live cell, ".O" and not ".O.";
  // with true, as below, they are filled to the full width.
  EXPECT_EQ(WriteCells(cells, LiveBoundingBox(cells), {"glider", {}, {}}, false), "!Name: glider\n.O\n..O\nOOO\n");
  EXPECT_EQ(WriteRle(cells, LiveBoundingBox(cells), kPlainRule, {"glider", "me", {"one"}}),
            "#N glider\n#O me\n#C one\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  const std::string whole = WriteCells(cells, WholeBoard(), {}, true);
  const std::size_t line = kGridSize + 1;  // a row and its line end
  EXPECT_EQ(whole.size(), kGridSize * line);
  // Row 23 has 24 dead cells, the live one at x = 24 and 50 - 25 = 25 dead cells after it.
  EXPECT_EQ(whole.substr(23 * line, line), std::string(24, '.') + "O" + std::string(kGridSize - 25, '.') + "\n");

  // cells is an array member, not a pointer, so sizeof covers the whole board.
  std::memset(cells, 0, sizeof cells);
  // A board without live cells has an empty box, and the writer still gives a complete text with
  // its header and its end mark.
  EXPECT_EQ(WriteRle(cells, LiveBoundingBox(cells), kPlainRule), "x = 0, y = 0, rule = B3/S23\n!\n");
}

// Two neighbours in a row have different parities, so no two live cells touch there and each is an
// item of its own. The second condition opens the gaps: (0, 0) gives 0 and stays dead, while (2,
// 0) gives 14 % 11 = 3 and lives.
TEST_F(BoardWriters, WrittenTextsReadBackToTheSameCellsInShortLines) {
  // A checkerboard with gaps: many short items, so the lines must wrap.
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if ((x + y) % 2 == 0 && (x * 7 + y * 3) % 11 != 0) Set(x, y);
  Cells board;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (cells[CKestruneDoc::CellIndex(x, y)]) board.insert({x, y});

  // The loop measures each line up to its line end, which is not counted in the 70 characters.
  // Text after the last line end would not be measured.
  const std::string rle = WriteRle(cells, WholeBoard(), kBoundedBoardRule);
  for (std::size_t start = 0, end; (end = rle.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 70u) << rle.substr(start, end - start);
  // The header names the board's bounded plane, so this also shows that the reader accepts the
  // rule the writer puts there.
  const Pattern fromRle = ReadRle(rle);
  EXPECT_EQ(fromRle.width, kGridSize);
  EXPECT_EQ(fromRle.height, kGridSize);
  EXPECT_EQ(LiveOf(fromRle), board);

  // Plaintext has no header for the size, so the 50 x 50 expected here can come only from the rows
  // themselves.
  const Pattern fromCells = ReadCells(WriteCells(cells, WholeBoard(), {"board", {}, {}}, true));
  EXPECT_EQ(fromCells.width, kGridSize);
  EXPECT_EQ(fromCells.height, kGridSize);
  EXPECT_EQ(LiveOf(fromCells), board);
}

}  // namespace
