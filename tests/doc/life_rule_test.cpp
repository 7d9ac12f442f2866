/*
 * Checks the Life rule of CKestruneDoc and the operations that change its cells: toggling, random
 * filling and clearing. Tests build their own documents with NewDoc, set cells through SetLive or
 * by writing bytes, act on them, and compare LiveCells or the raw bytes. The grid has an edge, so
 * positions beyond it add no neighbours, and any byte other than zero is alive. CountNeighbours is
 * pinned by a table and also serves as the reference for NextGeneration on random grids, so when
 * both tests fail, start with the table.
 */
#include <gtest/gtest.h>

#include <random>

#include "doc_fixture.h"

namespace {

constexpr int N = CKestruneDoc::GRID_SIZE;
constexpr int kLast = N - 1;  // the last column and row

Cells AllCells() {
  Cells all;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) all.insert({x, y});
  return all;
}

// A full grid leaves only its corners because a corner has 3 neighbours, a border cell 5 and an
// inner cell 8; one generation later the corners have none and die.
TEST(LifeRule, PatternsEvolveOnTheBoundedGrid) {
  const Cells corners = {{0, 0}, {0, kLast}, {kLast, 0}, {kLast, kLast}};
  const Cells block = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const Cells horizontal = {{20, 30}, {21, 30}, {22, 30}};
  const Cells vertical = {{21, 29}, {21, 30}, {21, 31}};
  struct Row {
    const char* what;
    Cells start;
    std::vector<Cells> generations;  // expected after 1, 2, ... generations
  } rows[] = {
      {"every cell alive", AllCells(), {corners, {}}},
      {"corner block", block, {block, block}},
      {"blinker", horizontal, {vertical, horizontal, vertical}},
      {"empty grid", {}, {{}, {}}},
  };
  DocPtr doc = NewDoc();
  for (const Row& row : rows) {
    // SetLive must replace the grid, not add to it: the blinker row ends with three live cells,
    // and the empty row after it expects none.
    SetLive(*doc, row.start);
    for (std::size_t g = 0; g < row.generations.size(); ++g) {
      doc->NextGeneration();
      EXPECT_EQ(LiveCells(*doc), row.generations[g]) << row.what << ", generation " << g + 1;
    }
  }
}

TEST(LifeRule, GliderThatReachesTheBorderDoesNotReappearOpposite) {
  DocPtr doc = NewDoc();
  // Moves one cell right and down every four generations, into the corner (kLast, kLast).
  const int o = N - 10;
  SetLive(*doc, {{o + 1, o}, {o + 2, o + 1}, {o, o + 2}, {o + 1, o + 2}, {o + 2, o + 2}});
  // Eight generations are two glider periods, so each start cell moves by 2: (o + 1, o) becomes (o
  // + 3, o + 2). The largest coordinate is then o + 4, still short of kLast, which is o + 9.
  for (int g = 0; g < 8; ++g) doc->NextGeneration();
  EXPECT_EQ(LiveCells(*doc),
            (Cells{{o + 3, o + 2}, {o + 4, o + 3}, {o + 2, o + 4}, {o + 3, o + 4}, {o + 4, o + 4}}));  // still gliding
  for (int g = 0; g < 200; ++g) doc->NextGeneration();
  Cells live = LiveCells(*doc);
  EXPECT_FALSE(live.empty());
  for (auto [x, y] : live) {
    EXPECT_GE(x, o);
    EXPECT_GE(y, o);
  }
}

TEST(LifeRule, CountNeighboursCountsAnyNonZeroByteAndNothingOutside) {
  DocPtr doc = NewDoc();
  std::memset(doc->m_cells, 5, sizeof doc->m_cells);
  struct Row {
    int x, y, count;
  } rows[] = {{0, 0, 3},  {kLast, 0, 3},  {0, kLast, 3},  {kLast, kLast, 3}, {0, 20, 5},
              {20, 0, 5}, {kLast, 20, 5}, {20, kLast, 5}, {20, 20, 8}};
  // The fives show that cells are counted, not added up: a corner gives 3, not 15.
  for (const Row& row : rows) EXPECT_EQ(doc->CountNeighbours(row.x, row.y), row.count) << row.x << "," << row.y;
  SetLive(*doc, {{10, 10}});
  EXPECT_EQ(doc->CountNeighbours(10, 10), 0);  // never itself
  EXPECT_EQ(doc->CountNeighbours(11, 11), 1);
}

TEST(LifeRule, ByteOfFiveIsAliveAndAGenerationWritesOnlyZerosAndOnes) {
  DocPtr doc = NewDoc();
  SetLive(*doc, {});
  for (int x = 20; x <= 22; ++x) doc->m_cells[CKestruneDoc::CellIndex(x, 30)] = 5;  // a blinker of fives
  doc->NextGeneration();
  EXPECT_EQ(LiveCells(*doc), (Cells{{21, 29}, {21, 30}, {21, 31}}));
  for (BYTE cell : doc->m_cells) ASSERT_LE(cell, 1);
}

// The generation must be exactly the rule applied through CountNeighbours, on grids that hold
// any byte values.
TEST(LifeRule, GenerationFollowsCountNeighboursOnRandomGrids) {
  DocPtr doc = NewDoc();
  DocPtr before = NewDoc();
  std::mt19937 random(7);
  for (int density : {5, 30, 50, 80}) {
    // A live cell gets 1 to 255, never 0, so density is the chance in percent of being alive. The
    // fixed seed gives the same grids in every run.
    for (BYTE& cell : doc->m_cells) cell = int(random() % 100) < density ? BYTE(1 + random() % 255) : 0;
    std::memcpy(before->m_cells, doc->m_cells, sizeof doc->m_cells);
    doc->NextGeneration();
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) {
        int k = CKestruneDoc::CellIndex(x, y);
        int n = before->CountNeighbours(x, y);
        BYTE expected = before->m_cells[k] != 0 ? (n == 2 || n == 3) : (n == 3);
        ASSERT_EQ(doc->m_cells[k], expected) << "density " << density << " at " << x << "," << y;
      }
  }
}

TEST(LifeRule, ToggleFlipsInsideTheGridAndIgnoresOutside) {
  DocPtr doc = NewDoc();
  const std::vector<BYTE> start(doc->m_cells, doc->m_cells + CKestruneDoc::CELL_COUNT);
  // In a flat array a coordinate that is one too far can still give a valid index, that of another
  // cell, so the whole array is compared after each call.
  const std::pair<int, int> outside[] = {{N, 0}, {0, N}, {-1, 5}, {5, -1}, {1000, 1000}};
  for (auto [x, y] : outside) {
    doc->ToggleCell(x, y);
    EXPECT_EQ(std::vector<BYTE>(doc->m_cells, doc->m_cells + CKestruneDoc::CELL_COUNT), start) << x << "," << y;
  }
  BYTE& cell = doc->m_cells[CKestruneDoc::CellIndex(3, 4)];
  const BYTE before = cell;
  doc->ToggleCell(3, 4);
  EXPECT_EQ(cell, before ? 0 : 1);
  doc->ToggleCell(3, 4);
  // Two toggles restore the byte only because a new document holds zeros and ones; a 5 would come
  // back as 1.
  EXPECT_EQ(cell, before);
  cell = 5;
  doc->ToggleCell(3, 4);
  EXPECT_EQ(cell, 0);
}

TEST(LifeRule, RandomCellIsAliveFromTheTopTenthOfTheDraws) {
  struct Row {
    int draw;
    BYTE cell;
  } rows[] = {{0, 0}, {29490, 0}, {29491, 1}, {32767, 1}};
  DocPtr doc = NewDoc();
  // Of the values 0 to 32767, the 29491 from 0 to 29490 give a dead cell and the other 3277 a live
  // one.
  for (const Row& row : rows) {
    ScriptedDraws draws({row.draw});
    doc->RandomizeCells();
    EXPECT_EQ(draws.taken(), CKestruneDoc::CELL_COUNT);
    for (BYTE cell : doc->m_cells) ASSERT_EQ(cell, row.cell) << "draw " << row.draw;
  }
}

TEST(LifeRule, ClearKillsEveryCellAndKeepsTheValues) {
  DocPtr doc = NewDoc();
  const std::vector<int> values(doc->m_nValues, doc->m_nValues + CKestruneDoc::VALUE_COUNT);
  doc->ClearCells();
  EXPECT_TRUE(LiveCells(*doc).empty());
  EXPECT_EQ(std::vector<int>(doc->m_nValues, doc->m_nValues + CKestruneDoc::VALUE_COUNT), values);
}

}  // namespace
