#pragma once
// CFile: a binary file opened by name, for reading or for writing a whole new content.
//
// A file opened with modeCreate and modeWrite (or modeReadWrite) is a save: what is written goes
// to a new file beside the old one, which takes the old one's place only when Close() succeeds.
// Abort(), or destroying the CFile without Close(), discards it and leaves the old file as it was.
// Where no new file can be made beside it (a directory the user may not write) but the old file is
// a regular file the user may write, the old file is rewritten in place instead, without that
// protection. A symbolic link is followed: the file it leads to is replaced, the link stays. A
// save never replaces anything but a regular file: a FIFO, a device, a socket fails to open with
// the cause none (no message of its own), unless modeStreamInPlace lets a FIFO or a character
// device be written in place, as a shell redirection writes it (a FIFO's open then waits for its
// reader). Names are bytes, never decoded.
// Share modes are accepted and have no effect (Linux has no mandatory share locks); typeBinary is
// the only kind of file there is. Only these two uses exist: modeRead, and modeCreate with write.
//
// Failures raise CFileException (with the cause, the errno and the file's name), except Open(),
// which reports them through pError and returns FALSE.

#include <cstdint>
#include <memory>

#include "platform/afx/core/cstring.h"
#include "platform/afx/core/exception.h"
#include "platform/afx/core/object.h"

typedef std::uint64_t ULONGLONG;

namespace afx {
class FileChannel;
}

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    typeBinary = 0x8000,
    // This platform's own: with modeCreate, write an existing FIFO or character device in place.
    modeStreamInPlace = 0x00100000,
  };

  CFile();
  // Opens at once; raises CFileException when that fails.
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  // Without Close(), a save is discarded (as by Abort).
  ~CFile() override;

  // FALSE on failure, with the cause, errno and name in *pError when given. Never throws. Only a
  // regular file opens for reading, and the open never blocks: a FIFO, a device or a socket
  // fails at once with the cause none (no message of its own).
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  // Reads up to nCount bytes; fewer only at the end of the file (0 there).
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  // The file's size; for a save, the bytes written so far.
  virtual ULONGLONG GetLength() const;
  // Ends the use of the file; a save is put in place here, and raises if it cannot be.
  virtual void Close();
  // Ends the use of the file without raising; a save is discarded.
  virtual void Abort();

  BOOL IsOpen() const { return m_channel != nullptr; }
  // The name the file was opened with.
  const CString& GetFilePath() const { return m_strFileName; }

 private:
  afx::FileChannel& Channel() const;

  std::unique_ptr<afx::FileChannel> m_channel;
  CString m_strFileName;
};
