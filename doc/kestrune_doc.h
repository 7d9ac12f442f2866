#pragma once
// CKestruneDoc: the one document class, for Life and Sort documents alike. Every document holds
// both the 30 sort values and the 50 x 50 Life grid, with its step delay, its two colours and its
// grid-lines flag; which of them a view shows is decided by the view from the title.
//
// Sharing: m_csLock guards m_cells, m_nextCells and m_nValues between a view's worker and the
// user-interface thread. The grid operations, the random filling of the values and a save hold it
// for their whole change or read; painters hold it while they read. The other fields belong to the
// user-interface thread.

#include "doc/board_size.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/files/archive.h"
#include "platform/win32/critical_section.h"
#include "platform/win32/types.h"

class CKestruneDoc : public CDocument {
 protected:
  // Documents are created by their templates, through the run-time class.
  CKestruneDoc();
  DECLARE_DYNCREATE(CKestruneDoc)

 public:
  static constexpr int GRID_SIZE = kGridSize;
  static constexpr int CELL_COUNT = kCellCount;
  static constexpr int VALUE_COUNT = kValueCount;
  // The grid is stored column by column: column x, row y.
  static constexpr int CellIndex(int x, int y) { return x * GRID_SIZE + y; }

  BOOL m_bShowGrid;
  int m_nSpeed;  // delay between two calculation steps, in milliseconds
  COLORREF m_crSortColor;
  COLORREF m_crLifeColor;
  int m_nValues[VALUE_COUNT];
  BYTE m_cells[CELL_COUNT];      // 0 dead; any other byte alive (a loaded file may hold others)
  BYTE m_nextCells[CELL_COUNT];  // scratch of NextGeneration; meaningless outside it
  CRITICAL_SECTION m_csLock;

  // Live documents of both types, counted by construction and destruction.
  static int s_nDocCount;

  ~CKestruneDoc() override;
  // The file's fields in their fixed order, as kestrune_doc.cpp lists them.
  void Serialize(CArchive& ar) override;
  // Adds nothing: a new document's contents are those of its construction.
  BOOL OnNewDocument() override;

  // New random values, then a new random grid.
  void Randomize();
  // values[0..count-1] become random integers 1..29, under m_csLock; count <= 0 writes nothing.
  void RandomizeValues(int* values, int count);

  // One B3/S23 generation on the bounded grid, under m_csLock; every byte becomes 0 or 1.
  void NextGeneration();
  // Live neighbours (0..8) of cell (x, y), both 0..49; outside the grid counts as dead. No lock.
  int CountNeighbours(int x, int y) const;
  // Copies CELL_COUNT bytes into m_cells. No lock.
  void SetCells(const BYTE* src);
  // Each cell alive with probability 3277/32768, drawn in memory order, under m_csLock.
  void RandomizeCells();
  void ClearCells();
  // Flips one cell under m_csLock; coordinates outside 0..49 change nothing.
  void ToggleCell(int x, int y);

  DECLARE_MESSAGE_MAP()
};
