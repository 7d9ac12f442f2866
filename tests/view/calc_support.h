#pragma once
// What the tests of the view's calculation and editing share: exact client sizes, commands through
// the frame's routing, the document's values and cells read under its lock, and the paints that
// reach the screen.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "doc/cs_lock.h"
#include "platform/ddraw/ddraw_testing.h"
#include "platform/win32/thread.h"
#include "support/event_loop.h"
#include "view_fixture.h"

namespace view_test {

using Values = std::array<int, CKestruneDoc::VALUE_COUNT>;
using Cell = std::pair<int, int>;  // column, row

// Gives the view a client area of exactly width × height, by sizing its frame around it.
inline void SetViewClientSize(ViewHarness& h, int width, int height) {
  h.ResizeFrame(width, height);
  const RECT first = h.ViewClientRect();
  h.ResizeFrame(2 * width - first.right, 2 * height - first.bottom);
  const RECT rc = h.ViewClientRect();
  ASSERT_EQ(rc.right - rc.left, width);
  ASSERT_EQ(rc.bottom - rc.top, height);
}

// A command as the toolbar sends it: to the frame, which routes it to its active view.
inline void Command(ViewHarness& h, UINT id) { h.Frame().SendMessage(WM_COMMAND, id, 0); }

inline void SetValues(CKestruneDoc& doc, const Values& values) {
  CsLock lock(doc.m_csLock);
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) doc.m_nValues[i] = values[i];
}

// The values from the largest down to 1, the worst order for a bubble sort.
inline Values Descending() {
  Values v;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) v[i] = CKestruneDoc::VALUE_COUNT - i;
  return v;
}

inline Values ValuesOf(CKestruneDoc& doc) {
  CsLock lock(doc.m_csLock);
  Values values;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) values[i] = doc.m_nValues[i];
  return values;
}

inline bool IsAlive(CKestruneDoc& doc, int x, int y) {
  CsLock lock(doc.m_csLock);
  return doc.m_cells[CKestruneDoc::CellIndex(x, y)] != 0;
}

inline std::vector<BYTE> CellsOf(CKestruneDoc& doc) {
  CsLock lock(doc.m_csLock);
  return std::vector<BYTE>(doc.m_cells, doc.m_cells + CKestruneDoc::CELL_COUNT);
}

// The cells whose state differs between two grids, column by column.
inline std::vector<Cell> ChangedCells(const std::vector<BYTE>& before, const std::vector<BYTE>& after) {
  std::vector<Cell> changed;
  for (int x = 0; x < CKestruneDoc::GRID_SIZE; ++x)
    for (int y = 0; y < CKestruneDoc::GRID_SIZE; ++y) {
      const int i = CKestruneDoc::CellIndex(x, y);
      if ((before[i] != 0) != (after[i] != 0)) changed.emplace_back(x, y);
    }
  return changed;
}

// Paints that reach the screen while `action` runs and the events it leaves are handled.
inline int PaintsAfter(const std::function<void()>& action) {
  testing_support::DrainEvents();
  platform::ddraw::ResetForTesting();
  action();
  testing_support::DrainEvents();
  int blits = 0;
  for (const auto& call : platform::ddraw::Calls()) blits += call.name == "Blt";
  return blits;
}

// The pauses a calculation asks for: `count` of `ms`, then `last`.
inline std::vector<DWORD> Pauses(int count, DWORD ms, DWORD last) {
  std::vector<DWORD> pauses(count, ms);
  pauses.push_back(last);
  return pauses;
}

// Waits for the view's worker to end by itself; its exit code, or STILL_ACTIVE.
inline DWORD WorkerExitCode(const CKestruneView& v) {
  if (WaitForSingleObject(v.m_hThread, 10000) != WAIT_OBJECT_0) return STILL_ACTIVE;
  DWORD code = STILL_ACTIVE;
  GetExitCodeThread(v.m_hThread, &code);
  return code;
}

}  // namespace view_test
