// Time of one Life generation of a document (NextGeneration, lock included), on the random grid
// of a new document and on a full grid. Each iteration first puts the starting grid back, so every
// generation computes from the same state; BM_RestoreGrid measures that copy alone.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "doc/kestrune_doc.h"

namespace {

enum Grid { kRandomGrid = 0, kFullGrid = 1 };

std::unique_ptr<CKestruneDoc> NewDoc() {
  return std::unique_ptr<CKestruneDoc>(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject()));
}

void StartGrid(CKestruneDoc& doc, BYTE (&start)[CKestruneDoc::CELL_COUNT], Grid grid) {
  if (grid == kFullGrid) std::memset(doc.m_cells, 1, sizeof doc.m_cells);
  std::memcpy(start, doc.m_cells, sizeof start);
}

void BM_NextGeneration(benchmark::State& state) {
  auto doc = NewDoc();
  BYTE start[CKestruneDoc::CELL_COUNT];
  StartGrid(*doc, start, Grid(state.range(0)));
  for (auto _ : state) {
    std::memcpy(doc->m_cells, start, sizeof start);
    doc->NextGeneration();
    benchmark::DoNotOptimize(doc->m_cells);
  }
  state.SetLabel(state.range(0) == kFullGrid ? "full grid" : "random grid");
}
BENCHMARK(BM_NextGeneration)->Arg(kRandomGrid)->Arg(kFullGrid);

// The same generation computed cell by cell through CountNeighbours, for comparison.
void BM_GenerationThroughCountNeighbours(benchmark::State& state) {
  auto doc = NewDoc();
  BYTE start[CKestruneDoc::CELL_COUNT];
  StartGrid(*doc, start, Grid(state.range(0)));
  for (auto _ : state) {
    std::memcpy(doc->m_cells, start, sizeof start);
    for (int x = 0; x < CKestruneDoc::GRID_SIZE; ++x)
      for (int y = 0; y < CKestruneDoc::GRID_SIZE; ++y) {
        int n = doc->CountNeighbours(x, y);
        bool alive = doc->m_cells[CKestruneDoc::CellIndex(x, y)] != 0;
        doc->m_nextCells[CKestruneDoc::CellIndex(x, y)] = alive ? (n == 2 || n == 3) : n == 3;
      }
    doc->SetCells(doc->m_nextCells);
    benchmark::DoNotOptimize(doc->m_cells);
  }
  state.SetLabel(state.range(0) == kFullGrid ? "full grid" : "random grid");
}
BENCHMARK(BM_GenerationThroughCountNeighbours)->Arg(kRandomGrid)->Arg(kFullGrid);

void BM_RestoreGrid(benchmark::State& state) {
  auto doc = NewDoc();
  BYTE start[CKestruneDoc::CELL_COUNT];
  StartGrid(*doc, start, kRandomGrid);
  for (auto _ : state) {
    std::memcpy(doc->m_cells, start, sizeof start);
    benchmark::DoNotOptimize(doc->m_cells);
  }
}
BENCHMARK(BM_RestoreGrid);

}  // namespace

BENCHMARK_MAIN();
