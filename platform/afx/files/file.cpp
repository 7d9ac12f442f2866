/*
 * Implements CFile as a thin front over one FileChannel: Open picks a reading or a saving channel
 * from the flags, and the other calls pass through to it. Without a channel, Read, Write and
 * GetLength raise invalidFile, while Close and Abort do nothing.
 */
#include "platform/afx/files/file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/afx/files/file_channel.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace afx {

int OpenFailureCause(int osError, const std::string& path) {
  if (osError == ENOENT) {
    std::string::size_type slash = path.find_last_of('/');
    // The folder to check: "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return CFileException::badPath;
  }
  return CFileException::OsErrorToException(osError);
}

}  // namespace afx

CFile::CFile() = default;

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error)) throw error;
}

// A virtual call in a destructor runs CFile's own Abort, never an override in a derived class.
CFile::~CFile() { Abort(); }

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // Reusing an open object discards its unfinished save before the new file is opened.
  Abort();
  m_strFileName = lpszFileName;
  CFileException error(CFileException::none, -1, lpszFileName);
  // Share and type bits are masked out; modeWrite with modeCreate selects a save, while modeWrite
  // alone ends in genericException.
  const UINT access = nOpenFlags & (modeWrite | modeReadWrite);
  const bool create = (nOpenFlags & modeCreate) != 0;
  if (access == 0 && !create) {
    m_channel = afx::OpenForReading(m_strFileName.str(), &error);
  } else if (access != 0 && create) {
    m_channel = afx::OpenForSaving(m_strFileName.str(), (nOpenFlags & modeStreamInPlace) != 0, &error);
  } else {
    error.m_cause = CFileException::genericException;  // a combination no caller needs
  }
  if (m_channel) return TRUE;
  if (pError) *pError = error;
  return FALSE;
}

afx::FileChannel& CFile::Channel() const {
  if (!m_channel) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  return *m_channel;
}

UINT CFile::Read(void* lpBuf, UINT nCount) { return Channel().Read(lpBuf, nCount); }

void CFile::Write(const void* lpBuf, UINT nCount) { Channel().Write(lpBuf, nCount); }

ULONGLONG CFile::GetLength() const { return Channel().Length(); }

void CFile::Close() {
  // The channel is released even when closing raises, so a failed save is never retried.
  std::unique_ptr<afx::FileChannel> channel = std::move(m_channel);
  if (channel) channel->Close();
}

void CFile::Abort() {
  if (m_channel) m_channel->Abort();
  m_channel.reset();
}
