// Reading and writing a document's file through Serialize, and the messages for what went wrong.
#include <exception>

#include "platform/afx/core/exception.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/files/archive.h"
#include "platform/afx/files/file.h"
#include "platform/afx/resources/framework_strings.h"

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  CFileException fe;
  CFile file;
  if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
    ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag();  // while it loads, the document holds neither its old nor the file's state
  try {
    CArchive ar(&file, CArchive::load);
    if (file.GetLength() != 0) Serialize(ar);  // an empty file keeps the fresh document
    ar.Close();
    file.Close();
  } catch (CException& e) {
    file.Abort();
    DeleteContents();
    ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  } catch (std::exception&) {
    file.Abort();
    DeleteContents();
    ReportSaveLoadException(lpszPathName, nullptr, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  // CFile writes a save beside the old file and puts it in place only at Close(); Abort(), or
  // leaving without Close(), discards it, so the old file survives every failure below.
  CFileException fe;
  CFile file;
  if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
    ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (CException& e) {
    file.Abort();
    ReportSaveLoadException(lpszPathName, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  } catch (std::exception&) {
    file.Abort();
    ReportSaveLoadException(lpszPathName, nullptr, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault) {
  CString prompt;
  if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
    switch (static_cast<CArchiveException*>(e)->m_cause) {
      case CArchiveException::endOfFile:
      case CArchiveException::badIndex:
      case CArchiveException::badClass:
      case CArchiveException::badSchema:
        AfxLoadString(AFX_IDP_FAILED_INVALID_FORMAT, prompt);
        break;
      default:
        break;
    }
  } else if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
    auto* fe = static_cast<CFileException*>(e);
    CString name = fe->m_strFileName.IsEmpty() ? CString(lpszPathName) : fe->m_strFileName;
    if (fe->m_cause != CFileException::none) AfxFormatString1(prompt, AFX_IDP_FILE_NONE + UINT(fe->m_cause), name);
  }
  if (prompt.IsEmpty()) AfxFormatString1(prompt, nIDPDefault, lpszPathName);
  AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
}
