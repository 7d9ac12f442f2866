#pragma once
// What the document tests share: documents made as the templates make them, cell sets, and
// draws chosen by the test.

#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "doc/kestrune_doc.h"
#include "platform/win32/crt_rand.h"
#include "platform/win32/crt_rand_testing.h"

using DocPtr = std::unique_ptr<CKestruneDoc>;

// A document created through its run-time class, as a document template creates it.
inline DocPtr NewDoc() { return DocPtr(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject())); }

using Cells = std::set<std::pair<int, int>>;  // live cells as (x, y)

inline void SetLive(CKestruneDoc& doc, const Cells& live) {
  std::memset(doc.m_cells, 0, sizeof doc.m_cells);
  for (auto [x, y] : live) doc.m_cells[CKestruneDoc::CellIndex(x, y)] = 1;
}

inline Cells LiveCells(const CKestruneDoc& doc) {
  Cells live;
  for (int x = 0; x < CKestruneDoc::GRID_SIZE; ++x)
    for (int y = 0; y < CKestruneDoc::GRID_SIZE; ++y)
      if (doc.m_cells[CKestruneDoc::CellIndex(x, y)] != 0) live.insert({x, y});
  return live;
}

// While alive, crt::rand() returns the given draws in turn (repeating the last one), and counts
// how many were taken.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<int> draws) : m_draws(std::move(draws)) {
    crt::SetRandSourceForTesting(&ScriptedDraws::Next, this);
  }
  ~ScriptedDraws() { crt::SetRandSourceForTesting(nullptr, nullptr); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  int taken() const { return m_taken; }

 private:
  static int Next(void* self) {
    auto* draws = static_cast<ScriptedDraws*>(self);
    std::size_t i = std::min<std::size_t>(std::size_t(draws->m_taken), draws->m_draws.size() - 1);
    ++draws->m_taken;
    return draws->m_draws[i];
  }

  std::vector<int> m_draws;
  int m_taken = 0;
};
