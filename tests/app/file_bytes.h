#pragma once
// The bytes of a document file, made by hand so that a test knows every field it opens.

#include <cstdint>
#include <vector>

#include "doc/kestrune_doc.h"

namespace app_test {

// The delay and the two colours, the values, the cells, the grid-lines flag.
constexpr std::size_t kFileSize =
    std::size_t{4} * 3 + std::size_t{4} * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;

struct FileFields {
  int speed = 20;
  COLORREF life = 0x0050FF0A;
  COLORREF sort = 0x00500AFF;
  int values[CKestruneDoc::VALUE_COUNT] = {};
  BYTE cells[CKestruneDoc::CELL_COUNT] = {};
  int grid = 0;
};

// Distinct values in every field, none of them a default.
inline FileFields SampleFields() {
  FileFields f;
  f.speed = -5;
  f.life = 0x00112233;
  f.sort = 0x00445566;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) f.values[i] = 1000 - 37 * i;
  for (int k = 0; k < CKestruneDoc::CELL_COUNT; ++k) f.cells[k] = BYTE((k * 7) % 3);
  f.grid = 1;
  return f;
}

inline std::vector<unsigned char> FileBytes(const FileFields& f) {
  std::vector<unsigned char> bytes;
  auto put32 = [&](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(v >> shift));
  };
  put32(std::uint32_t(f.speed));
  put32(f.life);
  put32(f.sort);
  for (int v : f.values) put32(std::uint32_t(v));
  bytes.insert(bytes.end(), std::begin(f.cells), std::end(f.cells));
  put32(std::uint32_t(f.grid));
  return bytes;
}

// Every stored field of the document equals the file's.
inline void ExpectFields(const CKestruneDoc& doc, const FileFields& f) {
  EXPECT_EQ(doc.m_nSpeed, f.speed);
  EXPECT_EQ(doc.m_crLifeColor, f.life);
  EXPECT_EQ(doc.m_crSortColor, f.sort);
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) EXPECT_EQ(doc.m_nValues[i], f.values[i]) << "value " << i;
  for (int k = 0; k < CKestruneDoc::CELL_COUNT; ++k) ASSERT_EQ(doc.m_cells[k], f.cells[k]) << "cell " << k;
  EXPECT_EQ(doc.m_bShowGrid, f.grid);
}

inline void SetFields(CKestruneDoc& doc, const FileFields& f) {
  doc.m_nSpeed = f.speed;
  doc.m_crLifeColor = f.life;
  doc.m_crSortColor = f.sort;
  std::copy(std::begin(f.values), std::end(f.values), doc.m_nValues);
  std::copy(std::begin(f.cells), std::end(f.cells), doc.m_cells);
  doc.m_bShowGrid = f.grid;
}

}  // namespace app_test
