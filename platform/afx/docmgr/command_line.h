#pragma once
// The command line as the framework reads it: what to do at start (a new document, open a file,
// or nothing) and the file named. Parameters that start with '-' are flags; none is acted on, so
// they are skipped. The first other parameter is the file to open.

#include "platform/afx/core/cstring.h"
#include "platform/afx/core/object.h"

class CCommandLineInfo : public CObject {
 public:
  enum ShellCommand { FileNew, FileOpen, FileNothing = -1 };

  CCommandLineInfo() = default;
  // One parameter, without its '-' when bFlag; bLast for the last one. A file name makes the
  // command FileOpen.
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

  ShellCommand m_nShellCommand = FileNew;
  CString m_strFileName;
};
