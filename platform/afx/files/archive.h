#pragma once
// CArchive: a buffered byte stream over a CFile, either storing or loading. Numbers are written
// as exact little-endian integers (32 bits for LONG and DWORD, one byte for BYTE), whatever the
// host's widths, so files are the same on every platform.
//
// Loading past the end raises CArchiveException(endOfFile); the file's own failures raise
// CFileException. Close() flushes what is buffered and leaves the file open (the caller owns it);
// destroying an archive without Close() drops what was buffered and never raises.

#include <vector>

#include "platform/afx/core/exception.h"
#include "platform/afx/files/file.h"
#include "platform/win32/types.h"

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_bLoading ? TRUE : FALSE; }
  BOOL IsStoring() const { return m_bLoading ? FALSE : TRUE; }
  CFile* GetFile() const { return m_pFile; }

  // Bytes as they are; Read returns fewer than nMax only at the end of the file.
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  // Passes what is buffered to the file (storing only).
  void Flush();
  void Close();
  // Detaches from the file without writing what is buffered; never raises.
  void Abort();

  // LONG covers int and BOOL; DWORD covers UINT and COLORREF.
  CArchive& operator<<(LONG l);
  CArchive& operator<<(DWORD dw);
  CArchive& operator<<(BYTE by);
  CArchive& operator>>(LONG& l);
  CArchive& operator>>(DWORD& dw);
  CArchive& operator>>(BYTE& by);

 private:
  void WriteLittleEndian32(DWORD value);
  DWORD ReadLittleEndian32();
  void ReadExactly(void* lpBuf, UINT nCount);
  LPCTSTR FileName() const;

  CFile* m_pFile;
  bool m_bLoading;
  std::vector<BYTE> m_buffer;
  std::size_t m_nBegin = 0;  // loading: first unread byte of the buffer
  std::size_t m_nEnd = 0;    // loading: end of the bytes read; storing: end of the bytes written
};
