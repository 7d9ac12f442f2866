#include "platform/afx/framework_strings.h"

#include <string>

#include "platform/afx/exception.h"
#include "platform/afx/message_box.h"

namespace {

// The framework's standard texts, for as long as the program's string table does not hold them.
const char* BuiltInText(UINT nID) {
  switch (nID) {
    case AFX_IDS_UNTITLED: return "Untitled";
    case AFX_IDS_SAVEFILE: return "Save As";
    case AFX_IDS_OPENFILE: return "Open";
    case AFX_IDS_ALLFILTER: return "All Files (*.*)";
    case AFX_IDS_NEWTYPE_CAPTION: return "New";
    case AFX_IDP_FAILED_TO_OPEN_DOC: return "Failed to open document.";
    case AFX_IDP_FAILED_TO_SAVE_DOC: return "Failed to save document.";
    case AFX_IDP_ASK_TO_SAVE: return "Save changes to %1?";
    case AFX_IDP_FAILED_TO_CREATE_DOC: return "Failed to create empty document.";
    case AFX_IDP_FAILED_INVALID_FORMAT: return "Unexpected file format.";
    case AFX_IDP_FILE_NONE + CFileException::genericException: return "An unexpected error occurred while accessing %1.";
    case AFX_IDP_FILE_NONE + CFileException::fileNotFound: return "%1 was not found.";
    case AFX_IDP_FILE_NONE + CFileException::badPath: return "%1 contains an invalid path.";
    case AFX_IDP_FILE_NONE + CFileException::tooManyOpenFiles:
      return "%1 could not be opened because there are too many open files.";
    case AFX_IDP_FILE_NONE + CFileException::accessDenied: return "Access to %1 was denied.";
    case AFX_IDP_FILE_NONE + CFileException::invalidFile: return "An incorrect file handle was associated with %1.";
    case AFX_IDP_FILE_NONE + CFileException::removeCurrentDir:
      return "%1 could not be removed because it is the current directory.";
    case AFX_IDP_FILE_NONE + CFileException::directoryFull:
      return "%1 could not be created because the directory is full.";
    case AFX_IDP_FILE_NONE + CFileException::badSeek: return "Seek failed on %1";
    case AFX_IDP_FILE_NONE + CFileException::hardIO: return "A hardware I/O error was reported while accessing %1.";
    case AFX_IDP_FILE_NONE + CFileException::sharingViolation:
      return "A sharing violation occurred while accessing %1.";
    case AFX_IDP_FILE_NONE + CFileException::lockViolation: return "A locking violation occurred while accessing %1.";
    case AFX_IDP_FILE_NONE + CFileException::diskFull: return "Disk full while accessing %1.";
    case AFX_IDP_FILE_NONE + CFileException::endOfFile: return "An attempt was made to access %1 past its end.";
    default: return nullptr;
  }
}

}  // namespace

BOOL AfxLoadString(UINT nID, CString& rString) {
  const char* text = BuiltInText(nID);
  rString = text ? text : "";
  return text != nullptr;
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) {
  CString format;
  AfxLoadString(nIDS, format);
  const std::string& in = format.str();
  const std::string with = lpsz1 ? lpsz1 : "";
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == '1') {
      out += with;
      ++i;
    } else {
      out += in[i];
    }
  }
  rString = CString(std::move(out));
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  AfxLoadString(nIDPrompt, text);
  return AfxMessageBox(text, nType, nIDHelp);
}
