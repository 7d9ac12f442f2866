/*
 * Checks the state of a document in memory: its defaults, how random draws become values and
 * cells, and the count of living documents. ScriptedDraws replaces the random source where exact
 * results matter, while other tests use the real generator. Values and CellBytes take copies, so a
 * state can be compared after the document has changed or gone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "doc_fixture.h"
#include "platform/afx/core/object_testing.h"

namespace {

std::vector<int> Values(const CKestruneDoc& doc) {
  return std::vector<int>(doc.m_nValues, doc.m_nValues + CKestruneDoc::VALUE_COUNT);
}
std::vector<BYTE> CellBytes(const CKestruneDoc& doc) {
  return std::vector<BYTE>(doc.m_cells, doc.m_cells + CKestruneDoc::CELL_COUNT);
}

TEST(DocState, CreatedByClassNameWithTheDefaults) {
  DocPtr doc(static_cast<CKestruneDoc*>(platform::CreateObjectNamed("CKestruneDoc")));
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CDocument)));
  EXPECT_EQ(doc->m_nSpeed, 20);
  EXPECT_EQ(doc->m_crSortColor, 0x00500AFFu);
  EXPECT_EQ(doc->m_crLifeColor, 0x0050FF0Au);
  EXPECT_EQ(doc->m_bShowGrid, 0);
  EXPECT_FALSE(doc->IsModified());
}

TEST(DocState, NewDocumentKeepsTheContentsOfConstruction) {
  DocPtr doc = NewDoc();
  const auto values = Values(*doc);
  const auto cells = CellBytes(*doc);
  // Set first, so that OnNewDocument is seen to clear it.
  doc->SetModifiedFlag();
  EXPECT_EQ(doc->OnNewDocument(), TRUE);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(Values(*doc), values);
  EXPECT_EQ(CellBytes(*doc), cells);
}

// Values take the first 30 draws (r mod 30, 0 becoming 1), the cells the next CELL_COUNT in memory
// order; construction and Randomize draw alike.
TEST(DocState, DrawsGoToTheValuesFirstThenToTheCellsInOrder) {
  std::vector<int> script;
  script.reserve(30 + CKestruneDoc::CELL_COUNT);
  // The draws stay within 0 to 32767. As 7919 is odd, they do not repeat within 32768 steps, so a
  // shifted or swapped draw is likely to show.
  for (int i = 0; i < 30 + CKestruneDoc::CELL_COUNT; ++i) script.push_back(int((i * 7919L + 13) % 32768));
  std::vector<int> expectedValues;
  expectedValues.reserve(30);
  for (int i = 0; i < 30; ++i) expectedValues.push_back(script[i] % 30 == 0 ? 1 : script[i] % 30);
  std::vector<BYTE> expectedCells;
  expectedCells.reserve(CKestruneDoc::CELL_COUNT);
  // 3277 of the 32768 possible draws reach 29491, so about one cell in ten is live.
  for (int k = 0; k < CKestruneDoc::CELL_COUNT; ++k) expectedCells.push_back(script[30 + k] >= 29491 ? 1 : 0);

  DocPtr made;
  {
    // The block ends the script before the next document is made; renewed is then built from
    // ordinary draws and has to get its expected contents from Randomize alone.
    ScriptedDraws draws(script);
    made = NewDoc();
    EXPECT_EQ(draws.taken(), 30 + CKestruneDoc::CELL_COUNT);
  }
  DocPtr renewed = NewDoc();
  {
    ScriptedDraws draws(script);
    renewed->Randomize();
  }
  for (CKestruneDoc* doc : {made.get(), renewed.get()}) {
    EXPECT_EQ(Values(*doc), expectedValues);
    EXPECT_EQ(CellBytes(*doc), expectedCells);
  }
}

// Remainders 0 and 1 both give 1. The largest draw, 32767, is 30 * 1092 + 7 and gives 7.
TEST(DocState, ValueDrawsMapToOneToTwentyNine) {
  struct Row {
    int draw;
    int value;
  } rows[] = {{0, 1}, {30, 1}, {1, 1}, {2, 2}, {29, 29}, {59, 29}, {32767, 7}};
  DocPtr doc = NewDoc();
  for (const Row& row : rows) {
    ScriptedDraws draws({row.draw});
    int value = -1;
    doc->RandomizeValues(&value, 1);
    EXPECT_EQ(value, row.value) << "draw " << row.draw;
  }
  int untouched[2] = {-5, -5};
  // A count of zero or less writes nothing.
  doc->RandomizeValues(untouched, 0);
  doc->RandomizeValues(untouched, -3);
  EXPECT_EQ(untouched[0], -5);
  EXPECT_EQ(untouched[1], -5);
}

TEST(DocState, ValuesStayWithinOneToTwentyNine) {
  DocPtr doc = NewDoc();
  for (int round = 0; round < 300; ++round) {
    doc->Randomize();
    for (int value : doc->m_nValues) {
      ASSERT_GE(value, 1);
      ASSERT_LE(value, 29);
    }
  }
}

// Each run of the program draws from the generator's initial state on its user-interface thread;
// two threads stand for two runs.
TEST(DocState, SameDocumentsInTheSameOrderInTwoRunsAreIdentical) {
  struct Run {
    std::vector<std::vector<int>> values;
    std::vector<std::vector<BYTE>> cells;
  };
  // The second document carries on in the sequence where the first stopped, and Randomize moves it
  // further still.
  auto run = [] {
    Run result;
    DocPtr first = NewDoc();
    DocPtr second = NewDoc();
    second->Randomize();
    for (CKestruneDoc* doc : {first.get(), second.get()}) {
      result.values.push_back(Values(*doc));
      result.cells.push_back(CellBytes(*doc));
    }
    return result;
  };
  Run a, b;
  // Joined at once, so the runs follow one another; a fresh thread starts from the generator's
  // initial state.
  std::thread([&] { a = run(); }).join();
  std::thread([&] { b = run(); }).join();
  EXPECT_EQ(a.values, b.values);
  EXPECT_EQ(a.cells, b.cells);
  // The generator's first draws are 41, 18467, 6334, 26500, 19169.
  EXPECT_EQ(std::vector<int>(a.values[0].begin(), a.values[0].begin() + 5), (std::vector<int>{11, 17, 4, 10, 29}));
  EXPECT_NE(a.cells[0], a.cells[1]);
}

TEST(DocState, CountFollowsConstructionAndDestruction) {
  // Counts are compared with this starting value, so documents already alive do not matter.
  const int base = CKestruneDoc::s_nDocCount;
  DocPtr first = NewDoc();
  EXPECT_EQ(CKestruneDoc::s_nDocCount, base + 1);
  DocPtr second = NewDoc();
  EXPECT_EQ(CKestruneDoc::s_nDocCount, base + 2);
  first.reset();
  EXPECT_EQ(CKestruneDoc::s_nDocCount, base + 1);
  second.reset();
  EXPECT_EQ(CKestruneDoc::s_nDocCount, base);
}

}  // namespace
