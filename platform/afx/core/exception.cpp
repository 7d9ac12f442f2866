/*
 * Builds and throws the file and archive exceptions. ThrowOsError derives the cause from an errno
 * value through OsErrorToException, while the AfxThrow functions take a cause the caller has
 * already chosen.
 */
#include "platform/afx/core/exception.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

// The mapping loses detail: EACCES and EROFS both become accessDenied, so code that needs the
// exact error must read m_lOsError.
int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EXDEV:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
      return accessDenied;
    case EBADF:
    case EINVAL:
      return invalidFile;
    case EBUSY:
    case ETXTBSY:
      return sharingViolation;
    case EAGAIN:
    case EDEADLK:
      return lockViolation;
    case ESPIPE:
      return badSeek;
    case EIO:
    case ENXIO:
      return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    // Unlisted values land here, including -1, which stands for no known errno.
    default:
      return genericException;
  }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
  // This throws even for 0, then with cause none, so it should be called only after a failure.
  throw CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  throw CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) { throw CArchiveException(cause, lpszArchiveName); }
