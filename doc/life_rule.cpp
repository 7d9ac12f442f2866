// The document's operations on its Life grid. Every change holds m_csLock from its first read to
// its last write, so a painter holding the lock sees a whole generation, fill, clear or toggle.
#include <cstring>

#include "doc/cs_lock.h"
#include "doc/kestrune_doc.h"
#include "doc/life_step.h"
#include "platform/win32/crt_rand.h"

void CKestruneDoc::NextGeneration() {
  CsLock lock(m_csLock);
  life::ComputeNextGeneration(m_cells, m_nextCells);
  SetCells(m_nextCells);
}

int CKestruneDoc::CountNeighbours(int x, int y) const {
  auto alive = [this](int cx, int cy) { return cx >= 0 && cx < GRID_SIZE && m_cells[CellIndex(cx, cy)] != 0; };
  int count = 0;
  for (int dy : {-1, 1}) {
    int row = y + dy;
    if (row < 0 || row >= GRID_SIZE) continue;
    for (int dx = -1; dx <= 1; ++dx) count += alive(x + dx, row);
  }
  count += alive(x - 1, y);
  count += alive(x + 1, y);
  return count;
}

void CKestruneDoc::SetCells(const BYTE* src) { std::memcpy(m_cells, src, CELL_COUNT); }

void CKestruneDoc::RandomizeCells() {
  CsLock lock(m_csLock);
  for (BYTE& cell : m_cells) {
    // Scaled to 1..11; the top tenth of the draws (29491 and above) gives a live cell.
    int v = int(crt::rand() * 10.0 / 32767.0 + 1.0);
    cell = v >= 10 ? 1 : 0;
  }
}

void CKestruneDoc::ClearCells() {
  CsLock lock(m_csLock);
  std::memset(m_cells, 0, CELL_COUNT);
}

void CKestruneDoc::ToggleCell(int x, int y) {
  if (x < 0 || x >= GRID_SIZE || y < 0 || y >= GRID_SIZE) return;
  CsLock lock(m_csLock);
  BYTE& cell = m_cells[CellIndex(x, y)];
  cell = cell == 0 ? 1 : 0;
}
