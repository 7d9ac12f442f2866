#pragma once
// The command line as the framework reads it: what to do at start and the names it gives.
//
// A parameter that starts with '-' is a flag, and so is one that starts with '/' and names a flag
// the framework knows ("/p"), since '/' also starts every absolute path; flags are compared
// without regard to case. Known flags: p (print the file on the default printer and end), pt
// (print it on the printer named by the next three parameters and end), dde, Embedding and
// Automation (start without a new document), Register and Regserver, Unregister and Unregserver
// (nothing to register: end at once). Other flags are skipped. The first other parameter is the
// file; after pt the next three are the printer, its driver and its port. To open, any number of
// files may be named (a file manager passes all those the user opens at once).

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/core/object.h"

class CCommandLineInfo : public CObject {
 public:
  enum ShellCommand {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppRegister,
    AppUnregister,
    FileNothing = -1
  };

  CCommandLineInfo() = default;
  // One parameter, without its '-' or '/' when bFlag; bLast for the last one. A file name makes
  // the command FileOpen, unless a flag chose another command.
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);
  // Whether a parameter starting with '/' is one of the flags above (pszName without the '/').
  static BOOL IsKnownFlag(const char* pszName);

  ShellCommand m_nShellCommand = FileNew;
  CString m_strFileName;
  // The files named after the first one, in order, when the command opens files (not printing).
  std::vector<CString> m_moreFileNames;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;

 private:
  void ParseParamFlag(const char* pszParam);
  void ParseParamNotFlag(const char* pszParam);
};
