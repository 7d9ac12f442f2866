/*
 * Exercises CArchive over real files in a temporary folder. Stored writes through a storing
 * archive and returns the file's bytes, so the format can be compared exactly. The loading tests
 * put bytes at the same path first, then read them until the values match or the expected
 * exception comes. The archive works on a file it is given, so the file is opened before it.
 */
#include "platform/afx/files/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;
constexpr UINT kSaveFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

class ArchiveTest : public ::testing::Test {
 protected:
  // Stores through an archive with the given buffer size and returns the file's bytes.
  template <class Store>
  Bytes Stored(Store store, int bufferSize = 4096) {
    CFile file(path.c_str(), kSaveFlags);
    CArchive ar(&file, CArchive::store, bufferSize);
    EXPECT_TRUE(ar.IsStoring());
    EXPECT_FALSE(ar.IsLoading());
    EXPECT_EQ(ar.GetFile(), &file);
    store(ar);
    // Closing the archive writes out its buffer, so it has to come before the file is closed and
    // read back.
    ar.Close();
    file.Close();
    return ReadBytes(path);
  }

  TempDir dir;
  // Initialized from dir, so it must stay declared after it.
  std::string path = dir.File("a.bin");
};

TEST_F(ArchiveTest, NumbersAreExactLittleEndian) {
  Bytes bytes = Stored([](CArchive& ar) {
    // Six values take 4+4+4+1+4+4 = 21 bytes; the BYTE is followed by no padding.
    ar << LONG(20) << LONG(-2) << DWORD(0x0050FF0A) << BYTE(9) << int(-7) << COLORREF(0x00500AFF);
  });
  EXPECT_EQ(bytes, (Bytes{0x14, 0, 0,    0,    0xFE, 0xFF, 0xFF, 0xFF, 0x0A, 0xFF, 0x50,
                          0,    9, 0xF9, 0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x50, 0}));
}

TEST_F(ArchiveTest, RoundTripAcrossBufferBoundaries) {
  // A 16-byte buffer splits numbers between fills and flushes.
  Stored(
      [](CArchive& ar) {
        // Each round takes 9 bytes, so the DWORD of the second round occupies bytes 14 to 17 and
        // straddles the 16-byte boundary.
        for (int i = 0; i < 100; ++i) ar << LONG(i * 1000 - 7) << BYTE(i) << DWORD(0xFFFFFFF0u + DWORD(i));
      },
      16);
  CFile file(path.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load, 16);
  EXPECT_TRUE(ar.IsLoading());
  for (int i = 0; i < 100; ++i) {
    LONG l;
    BYTE b;
    DWORD dw;
    ar >> l >> b >> dw;
    ASSERT_EQ(l, i * 1000 - 7);
    ASSERT_EQ(b, BYTE(i));
    ASSERT_EQ(dw, 0xFFFFFFF0u + DWORD(i));
  }
}

TEST_F(ArchiveTest, ReadingPastTheEndRaisesEndOfFile) {
  struct Row {
    Bytes contents;
    int longsBeforeTheEnd;  // whole LONGs in the file; the next read must raise
  } rows[] = {{{}, 0}, {{1, 2, 3}, 0}, {{1, 0, 0, 0, 5, 6}, 1}};
  for (const Row& row : rows) {
    WriteBytes(path, row.contents);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    LONG l = 0;
    // The last row reads its one whole LONG here, leaving 2 bytes, too few for another.
    for (int i = 0; i < row.longsBeforeTheEnd; ++i) ar >> l;
    try {
      ar >> l;
      ADD_FAILURE() << "no exception after " << row.contents.size() << " bytes";
    } catch (CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
      EXPECT_EQ(e.m_strFileName, path.c_str());
    }
  }
}

TEST_F(ArchiveTest, ByteReadPastTheEndRaisesEndOfFile) {
  WriteBytes(path, {7});
  CFile file(path.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  BYTE b = 0;
  ar >> b;
  EXPECT_EQ(b, 7);
  EXPECT_THROW(ar >> b, CArchiveException);
}

TEST_F(ArchiveTest, ArchiveDroppedWithoutCloseWritesNothingBuffered) {
  Bytes bytes = Stored([](CArchive&) {});
  EXPECT_TRUE(bytes.empty());
  {
    CFile file(path.c_str(), kSaveFlags);
    {
      CArchive ar(&file, CArchive::store);
      // The value is still in the buffer when the archive goes out of scope, and it is dropped
      // there.
      ar << LONG(1);
    }
    file.Close();
  }
  EXPECT_TRUE(ReadBytes(path).empty());
}

TEST_F(ArchiveTest, WrongDirectionRaises) {
  WriteBytes(path, {1, 2, 3, 4});
  CFile file(path.c_str(), CFile::modeRead);
  CArchive loading(&file, CArchive::load);
  try {
    // The archive was opened for loading, so storing raises at once.
    loading << LONG(1);
    ADD_FAILURE();
  } catch (CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
}

}  // namespace
