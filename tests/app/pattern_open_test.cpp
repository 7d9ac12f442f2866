// Life pattern files opened in the window: by every way of opening a file, a new Life document
// with the pattern placed on an empty board, titled by the file's name and without a path; a
// pattern that cannot be placed gives one message naming why and no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app_fixture.h"
#include "doc/board_size.h"
#include "file_bytes.h"

namespace app_test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Writes pattern files as text, opens them through the application and compares the live cells,
// title, path and message boxes with what is expected. WriteFile makes the input and LiveOf turns
// a document's board into a set of coordinates, so the same acorn can be compared across formats.
// Patterns that cannot be placed must leave the document and window counts as they were. The later
// tests follow a pattern through the command line, File Open, the recent files and a save.
constexpr char kAcorn105[] = "#Life 1.05\n#D Acorn\n#N\n#P -3 -1\n.*\n...*\n**..***\n";
// The acorn centred on the board: its top-left cell 3 left of and 1 above the middle.
const Cells kAcornCells = {{23, 24}, {25, 25}, {22, 26}, {23, 26}, {26, 26}, {27, 26}, {28, 26}};

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller opens the file. Binary mode keeps the line ends as written.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Collects the (x, y) of every nonzero cell. Going through CellIndex keeps the tests independent
// of how the board is laid out in memory.
Cells LiveOf(const CKestruneDoc& doc) {
  Cells live;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (doc.m_cells[CKestruneDoc::CellIndex(x, y)] != 0) live.insert({x, y});
  return live;
}

TEST_F(AppTest, APatternFileOpensAsANewLifeDocumentOrSaysWhyNot) {
  ASSERT_TRUE(Start());
  const int windows = platform::LiveWindowCountForTesting();
  // All acorn rows must land on the same cells. On the 50 x 50 board the middle is (25, 25), so
  // the offset -3 -1 puts the top-left corner at (22, 24), and the star in ".*" at (23, 24). The
  // RLE and .cells rows give no position and are centred to the same place. The .mc row holds Life
  // 1.06 text, so the extension does not decide the format.
  const struct Row {
    const char* name;
    std::string text;
    Cells cells;         // when opened
    // Null marks a row that must open.
    const char* reason;  // when not: the message's end
  } rows[] = {
      {"acorn.lif", kAcorn105, kAcornCells, nullptr},
      {"acorn.rle", "#N Acorn\nx = 7, y = 3\nbo$3bo$2o2b3o!", kAcornCells, nullptr},
      {"acorn.cells", "!Name: Acorn\n.O\n...O\nOO..OOO\n", kAcornCells, nullptr},
      {"acorn.mc", "#Life 1.06\n-2 -1\n0 0\n-3 1\n-2 1\n1 1\n2 1\n3 1\n", kAcornCells, nullptr},
      {"wide.rle", "x = 60, y = 1\n60o!", {}, "the pattern's live cells span 60 x 1, more than the 50 x 50 board."},
      {"torus.rle", "x = 1, y = 1, rule = B3/S23:T50,50\no!", {}, "the universe is a torus (\"T50,50\")"},
      {"ltl.rle", "x = 1, y = 1, rule = R2,C0,M0,S2..3,B3..3,NM\no!", {}, "(Larger than Life) is not B3/S23"},
      {"highlife.lif", "#Life 1.05\n#R 23/36\n#P\n*\n", {}, "the rule \"23/36\" is not B3/S23"},
  };
  for (const Row& row : rows) {
    m_boxes.clear();
    const std::string path = m_files.File(row.name);
    WriteFile(path, row.text);
    CKestruneDoc* doc = Open(path);
    if (row.reason == nullptr) {
      ASSERT_NE(doc, nullptr) << row.name << ": " << (m_boxes.empty() ? "" : m_boxes[0]);
      EXPECT_EQ(TypeOf(doc), "Life") << row.name;
      EXPECT_EQ(doc->GetTitle(), row.name);
      EXPECT_EQ(doc->GetPathName(), "") << row.name;
      EXPECT_EQ(LiveOf(*doc), row.cells) << row.name;
      EXPECT_EQ(doc->m_nSpeed, 20) << "a new document's speed";
      // The streamed text is evaluated only when the check fails, so m_boxes[0] is not read from
      // an empty vector.
      EXPECT_TRUE(m_boxes.empty()) << m_boxes[0];
      // Brings the document and window counts back to the values checked after both branches.
      doc->OnCloseDocument();
    } else {
      EXPECT_EQ(doc, nullptr) << row.name;
      ASSERT_EQ(m_boxes.size(), 1u) << row.name;
      // Searching backwards from position 0 can match only at the start, so this checks the prefix
      // without scanning the whole message.
      EXPECT_EQ(m_boxes[0].rfind(std::string("Cannot open ") + row.name + " as a Life pattern: ", 0), 0u) << m_boxes[0];
      EXPECT_NE(m_boxes[0].find(row.reason), std::string::npos) << m_boxes[0];
    }
    EXPECT_EQ(CKestruneDoc::s_nDocCount, 0) << row.name;
    EXPECT_EQ(platform::LiveWindowCountForTesting(), windows) << row.name;
  }
}

TEST_F(AppTest, APatternOpensFromTheCommandLineFileOpenAndTheRecentFiles) {
  const std::string path = m_files.File("acorn.lif");
  WriteFile(path, kAcorn105);
  ASSERT_TRUE(Start({path}));
  ASSERT_EQ(Titles(), std::vector<std::string>{"acorn.lif"});

  std::vector<CString> filters;
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    if (request.kind != platform::ModalRequest::Kind::kOpenFile) return false;
    // Kept for the check after the command, since the request is seen only inside this handler.
    filters = request.entries;
    answer.result = IDOK;
    answer.path = path.c_str();
    return true;
  });
  Command(ID_FILE_OPEN);
  EXPECT_EQ(filters, (std::vector<CString>{"Sort Files (*.sor)", "Life Files (*.lif)",
                                           "Life patterns (*.lif, *.life, *.rle, *.cells, *.mc)", "All Files (*.*)"}));
  // Another new document each time: a pattern is never "already open", having no path.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"acorn.lif", "acorn.lif"}));

  // The first entry is the pattern's own path: opening it lists the file among the recent ones
  // although the document has no path.
  Command(ID_FILE_MRU_FILE1);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"acorn.lif", "acorn.lif", "acorn.lif"}));
  for (CKestruneDoc* doc : Documents()) EXPECT_EQ(LiveOf(*doc), kAcornCells);
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AppTest, SavingAnOpenedPatternAsksWhereAndLeavesThePatternFile) {
  const std::string path = m_files.File("acorn.lif");
  WriteFile(path, kAcorn105);
  ASSERT_TRUE(Start({path}));
  const std::string saved = m_files.File("saved.lif");
  std::vector<platform::ModalRequest> asked;
  // Records every request, so that the count below proves that the save asked exactly once.
  AnswerModals([&](const platform::ModalRequest& request, platform::ModalAnswer& answer) {
    asked.push_back(request);
    answer.result = IDOK;
    answer.path = saved.c_str();
    return true;
  });
  // Plain Save, not Save As: it asks for a name because the opened pattern left the document
  // without a path.
  Command(ID_FILE_SAVE);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, platform::ModalRequest::Kind::kSaveFile);
  // The file must still hold the pattern text, byte for byte; a save to the opened name would have
  // replaced it with a document.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kAcorn105);
  EXPECT_EQ(std::filesystem::file_size(saved), kFileSize) << "a document was saved";
  // The saved document opens again as a document, with the pattern's cells.
  Documents()[0]->OnCloseDocument();
  CKestruneDoc* reopened = Open(saved);
  ASSERT_NE(reopened, nullptr);
  // Unlike the pattern, the saved file gives its document a path, although both names end in .lif.
  EXPECT_EQ(reopened->GetPathName(), saved);
  EXPECT_EQ(LiveOf(*reopened), kAcornCells);
}

TEST_F(AppTest, APatternThatCannotOpenOnTheCommandLineEndsTheStart) {
  const std::string path = m_files.File("wide.rle");
  WriteFile(path, "x = 60, y = 1\n60o!");
  // A row of 60 live cells cannot fit a board 50 wide, so the start fails with the same message as
  // File Open would give, and no empty window is left running.
  EXPECT_FALSE(Start({path}));
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_NE(m_boxes[0].find("more than the 50 x 50 board"), std::string::npos) << m_boxes[0];
  EXPECT_EQ(CKestruneDoc::s_nDocCount, 0);
}

}  // namespace
}  // namespace app_test
