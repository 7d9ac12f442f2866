/*
 * Moves bytes and fixed-width integers between callers and a CFile through one buffer, in a single
 * direction chosen at construction. The stream operators go through Read or Write, which refill or
 * flush the buffer as needed. Both directions share m_nEnd, while m_nBegin matters only for
 * loading. A storing archive must be closed before its CFile is, or its last bytes never reach the
 * file.
 */
#include "platform/afx/files/archive.h"

#include <algorithm>
#include <cstring>

// At least 16 bytes are kept even for a zero or negative nBufSize, since an empty buffer would
// leave Write looping without progress.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_bLoading((nMode & load) != 0), m_buffer(std::size_t(std::max(nBufSize, 16))) {}

CArchive::~CArchive() { Abort(); }

LPCTSTR CArchive::FileName() const { return m_pFile ? LPCTSTR(m_pFile->GetFilePath()) : nullptr; }

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (!m_bLoading) AfxThrowArchiveException(CArchiveException::writeOnly, FileName());
  if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException);
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT done = 0;
  while (done < nMax) {
    if (m_nBegin == m_nEnd) {
      m_nBegin = 0;
      m_nEnd = m_pFile->Read(m_buffer.data(), UINT(m_buffer.size()));
      if (m_nEnd == 0) break;
    }
    // With an empty 4096-byte buffer, a 5000-byte read copies 4096 bytes, refills, then copies
    // 904.
    std::size_t n = std::min<std::size_t>(nMax - done, m_nEnd - m_nBegin);
    std::memcpy(out + done, m_buffer.data() + m_nBegin, n);
    m_nBegin += n;
    done += UINT(n);
  }
  return done;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  if (m_bLoading) AfxThrowArchiveException(CArchiveException::readOnly, FileName());
  if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException);
  const BYTE* in = static_cast<const BYTE*>(lpBuf);
  UINT done = 0;
  while (done < nMax) {
    if (m_nEnd == m_buffer.size()) Flush();
    std::size_t n = std::min<std::size_t>(nMax - done, m_buffer.size() - m_nEnd);
    std::memcpy(m_buffer.data() + m_nEnd, in + done, n);
    m_nEnd += n;
    done += UINT(n);
  }
}

void CArchive::Flush() {
  if (m_bLoading || !m_pFile || m_nEnd == 0) return;
  UINT n = UINT(m_nEnd);
  // Emptied before the write, so if that raises, a later Flush does not send the same bytes again.
  m_nEnd = 0;
  m_pFile->Write(m_buffer.data(), n);
}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  m_pFile = nullptr;
  m_nBegin = m_nEnd = 0;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount) {
  // Bytes read before the end are already consumed when this raises.
  if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile, FileName());
}

void CArchive::WriteLittleEndian32(DWORD value) {
  // 0x01020304 goes out as 04 03 02 01.
  const BYTE bytes[4] = {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
  Write(bytes, 4);
}

DWORD CArchive::ReadLittleEndian32() {
  BYTE bytes[4];
  ReadExactly(bytes, 4);
  return DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
}

CArchive& CArchive::operator<<(LONG l) {
  WriteLittleEndian32(DWORD(l));
  return *this;
}

CArchive& CArchive::operator<<(DWORD dw) {
  WriteLittleEndian32(dw);
  return *this;
}

CArchive& CArchive::operator<<(BYTE by) {
  Write(&by, 1);
  return *this;
}

CArchive& CArchive::operator>>(LONG& l) {
  l = LONG(ReadLittleEndian32());
  return *this;
}

CArchive& CArchive::operator>>(DWORD& dw) {
  dw = ReadLittleEndian32();
  return *this;
}

CArchive& CArchive::operator>>(BYTE& by) {
  ReadExactly(&by, 1);
  return *this;
}
