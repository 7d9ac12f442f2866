#pragma once
// The framework's exceptions for files and archives. They are ordinary C++ exceptions, thrown by
// value and caught by reference (catch (CFileException& e)); the document machinery catches them
// and turns their cause into the platform's standard message, with m_strFileName for %1.

#include "platform/afx/core/cstring.h"
#include "platform/afx/core/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  CException() = default;
  // Exceptions are copied when thrown; CObject itself is not copyable.
  CException(const CException&) : CObject() {}
  CException& operator=(const CException&) { return *this; }
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

  int m_cause;
  LONG m_lOsError;  // the errno behind the cause, or -1 when there is none
  CString m_strFileName;

  // The cause that an operating-system error (an errno value) stands for.
  static int OsErrorToException(LONG lOsError);
  [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none,
    genericException,
    readOnly,   // a write to an archive that loads
    endOfFile,  // a read found fewer bytes than it needed
    writeOnly,  // a read from an archive that stores
    badIndex,
    badClass,
    badSchema,
  };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
