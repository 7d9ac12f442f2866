/*
 * Checks the bytes a document is saved as and what loading them gives back. Save and Load put an
 * archive around Serialize, and the tests compare the file with a fixed little-endian layout or
 * with the fields of a second document. The remaining cases cover files that are too short or too
 * long, a save given up halfway, and saves made while another thread advances the generations. The
 * offsets 12 and 132 used throughout are where the values and the cells begin.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "doc_fixture.h"
#include "platform/afx/files/archive.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;
// The delay and the two colours, the values, the cells, the grid-lines flag.
constexpr std::size_t kFileSize =
    std::size_t{4} * 3 + std::size_t{4} * CKestruneDoc::VALUE_COUNT + CKestruneDoc::CELL_COUNT + 4;

// Saves and opens as the document machinery does: an archive over the file around Serialize.
void Save(CKestruneDoc& doc, const std::string& path) {
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary);
  CArchive ar(&file, CArchive::store);
  doc.Serialize(ar);
  // The archive is closed before the file because it may still hold buffered bytes that have to go
  // through the open file.
  ar.Close();
  file.Close();
}

void Load(CKestruneDoc& doc, const std::string& path) {
  CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
  CArchive ar(&file, CArchive::load);
  doc.Serialize(ar);
  ar.Close();
  file.Close();
}

// Low byte first, whatever the byte order of the machine: 35 gives 23 00 00 00 in hex, and -3
// passed as unsigned gives FD FF FF FF.
Bytes Le32(std::uint32_t v) { return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}; }

// The range is not checked: offset + size must not go past the end of bytes.
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t size) {
  return Bytes(bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + size));
}

class DocFileTest : public ::testing::Test {
 protected:
  // Must stay declared before path, whose initializer calls it; members are initialized in
  // declaration order.
  TempDir dir;
  std::string path = dir.File("Life1.lif");
};

TEST_F(DocFileTest, NewDocumentSavesItsFieldsInTheFixedLayout) {
  DocPtr doc = NewDoc();
  Save(*doc, path);
  Bytes bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), kFileSize);
  // The delay 20, then the life colour 0x0050FF0A, then the sort colour 0x00500AFF.
  EXPECT_EQ(Slice(bytes, 0, 12), (Bytes{0x14, 0, 0, 0, 0x0A, 0xFF, 0x50, 0, 0xFF, 0x0A, 0x50, 0}));
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i)
    EXPECT_EQ(Slice(bytes, 12 + 4 * std::size_t(i), 4), Le32(std::uint32_t(doc->m_nValues[i]))) << i;
  // 132 is 12 bytes of delay and colours plus 30 values of 4 bytes.
  EXPECT_EQ(Slice(bytes, 132, CKestruneDoc::CELL_COUNT), Bytes(doc->m_cells, doc->m_cells + CKestruneDoc::CELL_COUNT));
  EXPECT_EQ(Slice(bytes, kFileSize - 4, 4), (Bytes{0, 0, 0, 0}));

  doc->m_bShowGrid = 1;
  Save(*doc, path);
  bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), kFileSize);
  EXPECT_EQ(Slice(bytes, kFileSize - 4, 4), (Bytes{1, 0, 0, 0}));
}

// The samples lie outside what the program draws itself, such as values of -7 and 1000 or a cell
// of 9, so clamping or normalizing on either side would show.
TEST_F(DocFileTest, SaveAndOpenKeepEveryFieldUnchecked) {
  DocPtr saved = NewDoc();
  saved->m_nSpeed = -7;
  saved->m_crLifeColor = 0x00123456;
  saved->m_crSortColor = 0x00ABCDEF;
  saved->m_nValues[0] = -7;
  saved->m_nValues[29] = 1000;
  saved->m_cells[CKestruneDoc::CellIndex(kGridSize - 1, kGridSize - 1)] = 9;
  saved->m_bShowGrid = 1;
  Save(*saved, path);

  DocPtr opened = NewDoc();
  Load(*opened, path);
  EXPECT_EQ(opened->m_nSpeed, -7);
  EXPECT_EQ(opened->m_crLifeColor, 0x00123456u);
  EXPECT_EQ(opened->m_crSortColor, 0x00ABCDEFu);
  EXPECT_EQ(std::vector<int>(opened->m_nValues, opened->m_nValues + 30),
            std::vector<int>(saved->m_nValues, saved->m_nValues + 30));
  EXPECT_EQ(0, std::memcmp(opened->m_cells, saved->m_cells, CKestruneDoc::CELL_COUNT));
  EXPECT_EQ(opened->m_cells[CKestruneDoc::CellIndex(kGridSize - 1, kGridSize - 1)], 9);
  EXPECT_EQ(opened->m_bShowGrid, 1);
}

TEST_F(DocFileTest, ShortFileRaisesTheEndOfFileArchiveError) {
  // The one missing byte belongs to the grid-lines flag, the last field, so the fields before it
  // can still be read in full.
  WriteBytes(path, Bytes(kFileSize - 1, 0));
  DocPtr doc = NewDoc();
  try {
    Load(*doc, path);
    ADD_FAILURE() << "a " << kFileSize - 1 << "-byte file loaded";
  } catch (CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

// The file is put together by hand instead of by Save, so a mistake shared by writing and reading
// cannot hide. The values run from -3 to 26 to include negative ones.
TEST_F(DocFileTest, LongerFileLoadsItsFirstBytes) {
  Bytes bytes = Le32(35);
  for (std::uint32_t c : {0x00010203u, 0x00040506u}) {
    Bytes colour = Le32(c);
    bytes.insert(bytes.end(), colour.begin(), colour.end());
  }
  for (int i = 0; i < 30; ++i) {
    Bytes value = Le32(std::uint32_t(i - 3));
    bytes.insert(bytes.end(), value.begin(), value.end());
  }
  for (int k = 0; k < CKestruneDoc::CELL_COUNT; ++k) bytes.push_back(BYTE(k % 3));
  Bytes flag = Le32(1);
  bytes.insert(bytes.end(), flag.begin(), flag.end());
  ASSERT_EQ(bytes.size(), kFileSize);
  // Filler behind the flag. A flag taken from the end of the file would read 0xEEEEEEEE instead of
  // 1.
  bytes.resize(kFileSize + 364, 0xEE);
  WriteBytes(path, bytes);

  DocPtr doc = NewDoc();
  Load(*doc, path);
  EXPECT_EQ(doc->m_nSpeed, 35);
  EXPECT_EQ(doc->m_crLifeColor, 0x00010203u);
  EXPECT_EQ(doc->m_crSortColor, 0x00040506u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(doc->m_nValues[i], i - 3);
  for (int k = 0; k < CKestruneDoc::CELL_COUNT; ++k) ASSERT_EQ(doc->m_cells[k], k % 3);
  EXPECT_EQ(doc->m_bShowGrid, 1);
}

TEST_F(DocFileTest, FailedSaveLeavesThePreviousFile) {
  DocPtr doc = NewDoc();
  Save(*doc, path);
  const Bytes previous = ReadBytes(path);
  // Makes the new contents differ from the old, so that a file replaced in spite of Abort is
  // noticed.
  doc->m_nSpeed = 99;
  {
    // The machinery gives up on a save that raised: the archive and the file are dropped.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    doc->Serialize(ar);
    file.Abort();
  }
  EXPECT_EQ(ReadBytes(path), previous);
}

// Blinkers everywhere: every generation changes hundreds of cells, so a save that read the grid
// while a generation was being copied back would match neither phase.
TEST_F(DocFileTest, SaveDuringGenerationsWritesOneWholeGeneration) {
  // Blinkers 5 apart do not touch and stay off the border, so the grid just alternates between two
  // phases. Both are recorded before the worker starts.
  DocPtr doc = NewDoc();
  Cells blinkers;
  for (int x = 2; x < kGridSize - 2; x += 5)
    for (int y = 2; y < kGridSize - 2; y += 5)
      for (int d = -1; d <= 1; ++d) blinkers.insert({x + d, y});
  SetLive(*doc, blinkers);
  const Bytes phaseA(doc->m_cells, doc->m_cells + CKestruneDoc::CELL_COUNT);
  doc->NextGeneration();
  const Bytes phaseB(doc->m_cells, doc->m_cells + CKestruneDoc::CELL_COUNT);

  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop.load()) {
      doc->NextGeneration();
      std::this_thread::sleep_for(std::chrono::microseconds(20));  // a real worker pauses between steps
    }
  });
  for (int i = 0; i < 50; ++i) {
    Save(*doc, path);
    Bytes cells = Slice(ReadBytes(path), 132, CKestruneDoc::CELL_COUNT);
    // Not an ASSERT: returning from here with the worker still joinable would end the whole
    // program.
    EXPECT_TRUE(cells == phaseA || cells == phaseB) << "save " << i;
  }
  stop = true;
  // The worker uses doc and stop by reference, so it has to finish before they are destroyed.
  worker.join();
}

}  // namespace
