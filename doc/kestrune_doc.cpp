#include "doc/kestrune_doc.h"

#include <cstring>

#include "doc/cs_lock.h"
#include "doc/life_step.h"
#include "platform/win32/crt_rand.h"

IMPLEMENT_DYNCREATE(CKestruneDoc, CDocument)

BEGIN_MESSAGE_MAP(CKestruneDoc, CDocument)
END_MESSAGE_MAP()

int CKestruneDoc::s_nDocCount = 0;

CKestruneDoc::CKestruneDoc() : m_bShowGrid(0), m_nSpeed(20), m_crSortColor(0x00500AFF), m_crLifeColor(0x0050FF0A) {
  InitializeCriticalSection(&m_csLock);
  RandomizeValues(m_nValues, VALUE_COUNT);
  RandomizeCells();
  ++s_nDocCount;
}

CKestruneDoc::~CKestruneDoc() {
  --s_nDocCount;
  DeleteCriticalSection(&m_csLock);
}

BOOL CKestruneDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

void CKestruneDoc::Randomize() {
  RandomizeValues(m_nValues, VALUE_COUNT);
  RandomizeCells();
}

void CKestruneDoc::RandomizeValues(int* values, int count) {
  // A sort on a worker may be reading and exchanging the same values.
  CsLock lock(m_csLock);
  for (int i = 0; i < count; ++i) {
    int value = crt::rand() % 30;
    values[i] = value == 0 ? 1 : value;
  }
}

// The document's operations on its Life grid. Every change holds m_csLock from its first read to
// its last write, so a painter holding the lock sees a whole generation, fill, clear or toggle.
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

// The document file: 2636 bytes, little-endian, no header. In order: the step delay, the Life
// colour, the Sort colour, the 30 values, the 2500 cells in memory order, the grid-lines flag.
// Every field is written and read unchanged, without range checks.
void CKestruneDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nSpeed << m_crLifeColor << m_crSortColor;
    {
      // A worker may be changing the cells or the values: save one consistent state.
      CsLock lock(m_csLock);
      for (int value : m_nValues) ar << value;
      for (BYTE cell : m_cells) ar << cell;
    }
    ar << m_bShowGrid;
  } else {
    // A document is loaded right after its construction, before any view can run on it.
    ar >> m_nSpeed >> m_crLifeColor >> m_crSortColor;
    for (int& value : m_nValues) ar >> value;
    for (BYTE& cell : m_cells) ar >> cell;
    ar >> m_bShowGrid;
  }
}
