/*
 * Turns file exceptions into the words of an error message, preferring the system's own text and
 * falling back on the exception's cause.
 */
#include "cli/output_file.h"

#include <system_error>

#include "platform/afx/files/save_target.h"

std::string FileErrorText(const CFileException& e) {
  if (e.m_lOsError > 0) return std::generic_category().message(int(e.m_lOsError));
  switch (e.m_cause) {
    case CFileException::fileNotFound:
      return "no such file";
    case CFileException::accessDenied:
      return "permission denied";
    case CFileException::diskFull:
      return "the disk is full";
    default:
      return "the file could not be used";
  }
}

std::string OutputFailureText(const std::string& path, const CFileException& e) {
  // With neither a system error nor a cause, the path is resolved here to name the kind of target.
  if (e.m_lOsError <= 0 && e.m_cause == CFileException::none)  // a kind of file that is never written
    return std::string("it is ") + afx::SaveTargetKindName(afx::ResolveSaveTarget(path).kind) +
           "; only a regular file, a FIFO or a character device is written";
  return FileErrorText(e);
}
