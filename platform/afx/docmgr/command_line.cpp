/*
 * Turns command-line parameters, fed in one at a time, into a shell command, file names and
 * printer details. Flags set the command, and plain parameters are then stored according to the
 * command in force, so their order matters. The last parameter settles whether a file is opened.
 */
#include "platform/afx/docmgr/command_line.h"

#include <strings.h>

namespace {

bool Is(const char* param, const char* flag) { return ::strcasecmp(param, flag) == 0; }

}  // namespace

// These are the same names, compared without regard to case, that ParseParamFlag acts on; a flag
// added to one belongs in the other.
BOOL CCommandLineInfo::IsKnownFlag(const char* pszName) {
  for (const char* flag :
       {"p", "pt", "dde", "Embedding", "Automation", "Register", "Regserver", "Unregister", "Unregserver"})
    if (Is(pszName, flag)) return TRUE;
  return FALSE;
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
  if (bFlag)
    ParseParamFlag(pszParam);
  else
    ParseParamNotFlag(pszParam);
  // This waits for the last parameter, since a later flag may still choose another command. A lone
  // "a.lif" turns FileNew into FileOpen, while "a.lif" with the flag "p" stays FilePrint.
  if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
  if (Is(pszParam, "pt"))
    m_nShellCommand = FilePrintTo;
  else if (Is(pszParam, "p"))
    m_nShellCommand = FilePrint;
  else if (Is(pszParam, "Register") || Is(pszParam, "Regserver"))
    m_nShellCommand = AppRegister;
  else if (Is(pszParam, "Unregister") || Is(pszParam, "Unregserver"))
    m_nShellCommand = AppUnregister;
  else if (Is(pszParam, "dde"))
    m_nShellCommand = FileDDE;
  else if (Is(pszParam, "Embedding"))
    m_bRunEmbedded = TRUE;
  else if (Is(pszParam, "Automation"))
    m_bRunAutomated = TRUE;
}

// The first name is the file. After "pt", the next three fill printer, driver and port in that
// order, and a fifth is dropped. Under FileNew or FileOpen, further names are collected in
// m_moreFileNames; under the other commands they are ignored.
void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
  if (m_strFileName.IsEmpty())
    m_strFileName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
    m_strPrinterName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
    m_strDriverName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
    m_strPortName = pszParam;
  else if (m_nShellCommand == FileNew || m_nShellCommand == FileOpen)
    m_moreFileNames.emplace_back(pszParam);
}
