// convert, step and sort through the command line, as a user runs them: round trips keep every
// cell, imports are placed and refused as described, and the Life step and the sorts are the
// program's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "cli_fixture.h"
#include "doc/board_size.h"
#include "view/calculations.h"

namespace cli_test {
namespace {

// Drives the command line in this process and checks three things: the exit status, the text
// printed, and the documents or patterns read back from the test's directory. SavedBoard makes a
// saved document with known cells and fields, which the round-trip and step tests use as their
// starting point. The tests of refusals and the larger comparisons keep their cases in tables of
// rows, so a new case is mostly a new row. Commands in a test often build on files written by
// earlier ones, so their order matters, and ASSERT stops a test before it would read a stale or
// absent file.
constexpr char kGliderRle[] = "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
constexpr int kLast = kGridSize - 1;  // the board's last column and row
const std::string kSize = std::to_string(kGridSize);

// A document with a board unlike any a new document gets, bytes other than 1 among its live cells.
DocumentPtr SavedBoard(const std::string& path) {
  DocumentPtr doc = NewDocument();
  // 37 and 7 share no factor, so the product divides by 7 just when i does: every seventh cell is
  // live. Its byte runs through 1 to 3: i = 0 gives 1, i = 7 gives 2, i = 14 gives 3, i = 21 gives
  // 1 again.
  for (int i = 0; i < CKestruneDoc::CELL_COUNT; ++i) doc->m_cells[i] = BYTE((i * 37 % 7 == 0) ? (i % 3 + 1) : 0);
  // Live cells in two opposite corners make a shifted board or a lost edge row or column show up
  // in the comparisons.
  doc->m_cells[CKestruneDoc::CellIndex(0, 0)] = 1;
  doc->m_cells[CKestruneDoc::CellIndex(kLast, kLast)] = 9;
  // Must differ from the 20 of a new document, or the round-trip test could not tell a field taken
  // from the template from a default one.
  doc->m_nSpeed = 75;
  doc->m_bShowGrid = 1;
  WriteDocument(*doc, path);
  return doc;
}

TEST_F(CliTest, RoundTripsThroughRleAndCellsKeepEveryCell) {
  const DocumentPtr original = SavedBoard(File("board.lif"));
  for (const char* pattern : {"board.rle", "board.cells"}) {
    ASSERT_EQ(RunCli({"convert", File("board.lif"), File(pattern)}).status, 0) << pattern;
    const RunResult back = RunCli({"convert", File(pattern), File("back.lif")});
    ASSERT_EQ(back.status, 0) << pattern << ": " << back.err;
    const DocumentPtr copy = ReadDocument(File("back.lif"));
    // LiveCells takes any byte but 0 as live, so a 2, 3 or 9 on the original matches whatever live
    // byte the import writes. The text patterns carry only live or dead.
    EXPECT_EQ(LiveCells(copy->m_cells), LiveCells(original->m_cells)) << pattern;
    // Its other fields are a new document's, unless a template gives them.
    EXPECT_EQ(copy->m_nSpeed, 20) << pattern;
    // The second import overwrites back.lif, so the copy without a template has to be read before
    // this.
    ASSERT_EQ(RunCli({"convert", File(pattern), File("back.lif"), "--template", File("board.lif")}).status, 0);
    const DocumentPtr templated = ReadDocument(File("back.lif"));
    EXPECT_EQ(templated->m_nSpeed, 75) << pattern;
    EXPECT_EQ(templated->m_bShowGrid, 1) << pattern;
    EXPECT_EQ(0, std::memcmp(templated->m_nValues, original->m_nValues, sizeof original->m_nValues)) << pattern;
    EXPECT_EQ(LiveCells(templated->m_cells), LiveCells(original->m_cells)) << pattern;
  }
  // Cuts the file after its second line. "#N board" and its line end take positions 0 to 8, so a
  // search from 10 starts inside the "x = " line and finds that line's end. The untrimmed export
  // names the whole board as a bounded plane, the ":P" part, and takes its name from the output
  // file.
  EXPECT_EQ(ReadText(File("board.rle")).substr(0, ReadText(File("board.rle")).find('\n', 10) + 1),
            "#N board\nx = " + kSize + ", y = " + kSize + ", rule = B3/S23:P" + kSize + "," + kSize + "\n");
}

TEST_F(CliTest, ImportedPatternsAreCentredOrPlacedOrCropped) {
  WriteText(File("glider.rle"), kGliderRle);
  WriteText(File("wide.cells"), std::string(kGridSize + 3, 'O') + "\n");
  const int c = kGridSize / 2 - 3 / 2;  // the glider's centred place on both axes: the middle less half its side
  const struct Row {
    std::vector<std::string> args;
    // LiveCells goes through x first and then y, and the vectors are compared in order, so the
    // expected cells must be listed column by column.
    std::vector<std::pair<int, int>> live;
  } rows[] = {
      {{"convert", File("glider.rle"), File("out.lif")},
       {{c, c + 2}, {c + 1, c}, {c + 1, c + 2}, {c + 2, c + 1}, {c + 2, c + 2}}},
      {{"convert", File("glider.rle"), File("out.lif"), "--at", "0," + std::to_string(kLast - 2)},
       {{0, kLast}, {1, kLast - 2}, {1, kLast}, {2, kLast - 1}, {2, kLast}}},
      {{"convert", File("glider.rle"), File("out.lif"), "--at", std::to_string(kLast - 1) + ",-1", "--crop"},
       {{kLast - 1, 1}, {kLast, 1}}},
  };
  // The second row puts the glider's three rows on kLast - 2 to kLast, which just fits and needs
  // no --crop. In the third, with its corner at (kLast - 1, -1), the glider's (1, 0) lands at y =
  // -1 and its (2, 1) and (2, 2) at x = kLast + 1, all off the board; (0, 2) and (1, 2) stay, at y
  // = 1.
  for (const Row& row : rows) {
    const RunResult result = RunCli(row.args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LiveCells(ReadDocument(File("out.lif"))->m_cells), row.live) << row.args.back();
  }
  // A row 3 cells wider than the board starts at kGridSize / 2 − (kGridSize + 3) / 2 = −1: the row,
  // at kGridSize / 2, keeps its cells 1..kGridSize.
  ASSERT_EQ(RunCli({"convert", File("wide.cells"), File("out.lif"), "--crop"}).status, 0);
  const auto live = LiveCells(ReadDocument(File("out.lif"))->m_cells);
  // The count and the common y together prove a full row: kGridSize different cells in one row
  // leave no gap.
  EXPECT_EQ(live.size(), std::size_t(kGridSize));
  EXPECT_TRUE(std::all_of(live.begin(), live.end(), [](auto cell) { return cell.second == kGridSize / 2; }));
}

TEST_F(CliTest, ExportsTrimmedToTheLiveCells) {
  WriteText(File("glider.rle"), kGliderRle);
  ASSERT_EQ(RunCli({"convert", File("glider.rle"), File("glider.lif")}).status, 0);
  ASSERT_EQ(RunCli({"convert", File("glider.lif"), File("small.rle"), "--trim"}).status, 0);
  // The box of the live cells is 3 x 3 wherever the import put them, and the trimmed header has no
  // ":P" part. The name is now the output file's, since "Glider" does not come back out of the
  // .lif.
  EXPECT_EQ(ReadText(File("small.rle")), "#N small\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  ASSERT_EQ(RunCli({"convert", File("glider.lif"), File("small.cells"), "--trim"}).status, 0);
  // Dead cells at the end of a row are not written: the first row is ".O", not ".O.".
  EXPECT_EQ(ReadText(File("small.cells")), "!Name: small\n.O\n..O\nOOO\n");
}

// Bad input: status 2 and one line naming the file and what is wrong; never a crash.
TEST_F(CliTest, BadPatternsAndFilesExitWithStatusTwoAndOneLine) {
  WriteText(File("tag.rle"), "x = 3, y = 3\nbo$2b%$3o!\n");
  // The count is ten times 2 to the 64th, so arithmetic that wrapped at 64 bits would make it 0
  // and miss that it is too large.
  WriteText(File("overflow.rle"), "x = 3, y = 3\n184467440737095516160o!\n");
  WriteText(File("rows.rle"), "x = 3, y = 3, rule = B3/S23:T3,3\nbo$2bo$3o!\n");
  WriteText(File("open.rle"), "x = 3, y = 3\nbo$2bo$3o\n");
  WriteText(File("rule.rle"), "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n");
  const std::string wide = std::to_string(kGridSize + 10);
  // The header says 3 rows but only one has cells. The expected message says "x 1", so the span is
  // measured on the cells and not taken from the header.
  WriteText(File("large.rle"), "x = " + wide + ", y = 3\n" + wide + "o!\n");
  WriteText(File("huge.rle"), "x = 3, y = 3\n" + std::string(std::size_t{10} * 1024 * 1024, 'o') + "!\n");
  // Three four-byte fields, four bytes for each value, one for each cell and four more. The file
  // written below is one byte short of that, the nearest length that must be refused.
  const std::size_t fileSize =
      std::size_t{4} * 3 + std::size_t{4} * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;
  WriteText(File("short.lif"), std::string(fileSize - 1, '\0'));
  WriteText(File("cells.cells"), ".O.\n.#.\n");
  std::filesystem::create_directory(File("folder.rle"));
  const struct Row {
    std::vector<std::string> args;
    // The file the message must name. In the last row both the input and the output folder are bad
    // and the input is named, so reading comes before writing. The step row relies on this test
    // not writing glider.rle.
    std::string file;
    std::string reason;
  } rows[] = {
      {{"convert", File("tag.rle"), File("out.lif")}, File("tag.rle"), "unknown tag '%'"},
      {{"convert", File("overflow.rle"), File("out.lif")}, File("overflow.rle"), "too large"},
      {{"convert", File("rows.rle"), File("out.lif")}, File("rows.rle"), "a torus"},
      {{"convert", File("open.rle"), File("out.lif")}, File("open.rle"), "does not end with '!'"},
      {{"convert", File("rule.rle"), File("out.lif")}, File("rule.rle"), "B36/S23"},
      {{"convert", File("large.rle"), File("out.lif")},
       File("large.rle"),
       "span " + wide + " x 1, more than the " + kSize + " x " + kSize + " board (--crop keeps its part)"},
      {{"convert", File("huge.rle"), File("out.lif")}, File("huge.rle"), "too large"},
      {{"convert", File("folder.rle"), File("out.lif")}, File("folder.rle"), "is a directory"},
      {{"convert", File("missing.rle"), File("out.lif")}, File("missing.rle"), "no such file"},
      {{"convert", File("cells.cells"), File("out.lif")}, File("cells.cells"), "'#' in line 2"},
      {{"info", File("short.lif")}, File("short.lif"), "unexpected file format"},
      {{"render", File("tag.rle"), "-o", File("out.png")}, File("tag.rle"), "unknown tag"},
      {{"step", File("glider.rle"), "-n", "1", "-o", File("out.lif")}, File("glider.rle"), "no such file"},
      {{"convert", File("short.lif"), File("no/such/folder/out.rle")}, File("short.lif"), "unexpected"},
  };
  for (const Row& row : rows) {
    const RunResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 2) << row.file << ": " << result.err;
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    // rfind with position 0 tries only the start of the text, so this asks whether the message
    // begins with the program's name and the file.
    EXPECT_EQ(result.err.rfind("kestrune-cli: " + row.file + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(row.reason), std::string::npos) << result.err;
  }
  // Checked once after the loop, since the rows that would write a document share this one name:
  // none of the refusals may leave it behind.
  EXPECT_FALSE(std::filesystem::exists(File("out.lif")));
}

TEST_F(CliTest, AnOutputThatCannotBeWrittenIsNamed) {
  WriteText(File("glider.rle"), kGliderRle);
  for (const char* out : {"missing/out.lif", "missing/out.rle", "missing/out.png", "missing/out.gif"}) {
    // The extension picks the command: .png is rendered, .gif recorded, and both .lif and .rle
    // converted. The folder "missing" is not created, so each write has to fail.
    const std::string ext = std::filesystem::path(out).extension();
    const std::vector<std::string> args =
        ext == ".png"   ? std::vector<std::string>{"render", File("glider.rle"), "-o", File(out)}
        : ext == ".gif" ? std::vector<std::string>{"record", File("glider.rle"), "-o", File(out), "--generations", "2"}
                        : std::vector<std::string>{"convert", File("glider.rle"), File(out)};
    const RunResult result = RunCli(args);
    EXPECT_EQ(result.status, 2) << out;
    EXPECT_EQ(result.err.rfind("kestrune-cli: " + File(out) + ": cannot be written", 0), 0u) << result.err;
  }
}

TEST_F(CliTest, UsageErrorsExitWithStatusOneAndHelpWithZero) {
  WriteText(File("glider.rle"), kGliderRle);
  // The glider is a valid file, so a row that names it fails for its arguments and not for its
  // input. The empty row leaves only the program's name in argv.
  const std::vector<std::vector<std::string>> usage = {
      {},
      {"frobnicate"},
      {"step", File("glider.rle"), "-o", File("out.lif")},
      {"step", File("glider.rle"), "-n", "-3", "-o", File("out.lif")},
      {"convert", File("glider.rle"), File("out.txt")},
      {"convert", File("glider.rle"), "-"},
      {"convert", File("glider.rle"), File("out.lif"), "--at", "3"},
      {"render", File("glider.rle"), "-o", File("out.png"), "--size", "0x10"},
      {"render", File("glider.rle"), "-o", File("out.png"), "--size", "wide"},
      {"render", File("glider.rle"), "-o", File("out.png"), "--scene", "both"},
      {"sort", File("glider.rle"), "-o", File("out.rle")},
      {"thumbnail", "-s", "0", File("glider.rle"), File("out.png")},
  };
  for (const auto& args : usage) {
    const RunResult result = RunCli(args);
    // Status 1 is for a wrong command line, 2 for a file that fails. The test for empty keeps
    // args[0] from being read in the row without arguments.
    EXPECT_EQ(result.status, 1) << (args.empty() ? "" : args[0]) << " " << result.err;
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_EQ(result.err.rfind("kestrune-cli: ", 0), 0u) << result.err;
  }
  for (const char* command : {"info", "step", "sort", "convert", "render", "record", "thumbnail"}) {
    // No file is given, so help must be answered before missing arguments count as an error.
    const RunResult help = RunCli({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_NE(help.out.find(std::string("kestrune-cli ") + command), std::string::npos) << help.out;
  }
  EXPECT_EQ(RunCli({"--help"}).status, 0);
}

// One rule code: step gives what the document's own generation gives, border included.
TEST_F(CliTest, StepIsTheDocumentsGeneration) {
  WriteText(File("glider.rle"), kGliderRle);
  ASSERT_EQ(RunCli({"step", File("glider.rle"), "-n", "4", "-o", File("moved.rle"), "--trim"}).status, 0);
  // After 4 generations a glider has its first shape again, one cell further along the diagonal.
  // Trimming removes the shift, so the text equals the input, and the name is carried over.
  EXPECT_EQ(ReadText(File("moved.rle")), "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  ASSERT_EQ(RunCli({"convert", File("moved.rle"), File("moved.lif")}).status, 0);

  const DocumentPtr start = SavedBoard(File("board.lif"));
  for (int n : {0, 1, 7, 60}) {
    const RunResult result = RunCli({"step", File("board.lif"), "-n", std::to_string(n), "-o", File("stepped.lif")});
    ASSERT_EQ(result.status, 0) << result.err;
    // Read afresh for each n, so that the generations are counted from the saved board and do not
    // add up over the loop.
    const DocumentPtr expected = ReadDocument(File("board.lif"));
    for (int i = 0; i < n; ++i) expected->NextGeneration();
    const DocumentPtr stepped = ReadDocument(File("stepped.lif"));
    // Compares bytes, not just live cells. For n = 0 the loop above does not run, so the 2s, 3s
    // and the 9 must come through step unchanged.
    EXPECT_EQ(0, std::memcmp(stepped->m_cells, expected->m_cells, sizeof expected->m_cells)) << n;
    EXPECT_EQ(stepped->m_nSpeed, 75) << "the other fields stay";
  }
}

TEST_F(CliTest, SortGivesTheViewsSortWithItsExchangesAndPauses) {
  DocumentPtr doc = NewDocument();
  // The 30 values run from 30 down to 1, so every pair is out of order: 30 * 29 / 2 = 435
  // exchanges, the count expected without --quick.
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) doc->m_nValues[i] = 30 - i;
  doc->m_nSpeed = 40;
  WriteDocument(*doc, File("Sort1.sor"));
  const struct Row {
    std::vector<std::string> extra;
    const char* counts;
  } rows[] = {
      {{}, "exchanges: 435\npauses:    436 (435 of the 40 ms delay, then one of 30 ms)\n"},
      {{"--quick"}, "pauses:    15 (14 of the 40 ms delay, then one of 40 ms)\n"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"sort", File("Sort1.sor"), "-o", File("sorted.sor")};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    const RunResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(row.counts), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("values:     1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"), std::string::npos) << result.out;
    const DocumentPtr sorted = ReadDocument(File("sorted.sor"));
    // The printed fragment covers the first 15 values; this covers the whole array as saved.
    EXPECT_TRUE(std::is_sorted(sorted->m_nValues, sorted->m_nValues + CKestruneDoc::VALUE_COUNT));
    EXPECT_EQ(sorted->m_nSpeed, 40);
  }
}

TEST_F(CliTest, InfoTellsTheFieldsAndTheSceneOfTheName) {
  DocumentPtr doc = NewDocument();
  // A new document's board is random, so it is cleared before the three cells that info must count
  // are set. The last of them holds 4, which counts as live too.
  std::memset(doc->m_cells, 0, sizeof doc->m_cells);
  doc->m_cells[5] = doc->m_cells[77] = 1;
  doc->m_cells[CKestruneDoc::CELL_COUNT - 1] = 4;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) doc->m_nValues[i] = i - 3;
  doc->m_nSpeed = -5;
  // The lowest byte is red: 0x11, 0x22 and 0x33 are read upwards as red 17, green 34 and blue 51.
  // The sort colour has 0x80 there, so red 128, and its top byte 0x07 is no part of the colour,
  // which is why info also prints the stored number.
  doc->m_crLifeColor = 0x00332211;
  doc->m_crSortColor = 0x07000080;
  doc->m_bShowGrid = 1;
  // One document under two names, so a different scene can come only from the name. The extensions
  // are crossed on purpose: the Sort scene is expected for the .lif and the Life scene for the
  // .sor.
  for (const char* name : {"Sort7.lif", "sorted.sor"}) WriteDocument(*doc, File(name));

  const RunResult sort = RunCli({"info", File("Sort7.lif")});
  ASSERT_EQ(sort.status, 0) << sort.err;
  const std::string liveCells = "live cells:  3 of " + std::to_string(CKestruneDoc::CELL_COUNT) + "\n";
  for (const std::string& line : std::vector<std::string>{
           "scene:       Sort (the name begins with \"Sort\")\n", "speed:       -5 ms between steps (no pause)\n",
           "life colour: #112233 (red 17, green 34, blue 51)\n",
           "sort colour: #800000 (red 128, green 0, blue 0), stored as 0x07000080\n",
           "values:      -3 -2 -1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26\n", liveCells,
           "grid lines:  shown\n"})
    EXPECT_NE(sort.out.find(line), std::string::npos) << line << " in\n" << sort.out;
  // The program's choice is exact: a lower-case "sort" is the Life scene.
  const RunResult life = RunCli({"info", File("sorted.sor")});
  EXPECT_NE(life.out.find("scene:       Life (the name does not begin with \"Sort\")"), std::string::npos) << life.out;
}

}  // namespace
}  // namespace cli_test
