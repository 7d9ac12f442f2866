// The document: its identity (title, path, modified flag) and its life as new or emptied, reading
// and writing its file through Serialize, its Save, Save As and Close commands and the question
// before a modified one closes, and its views and the frames they lie in.
#include "platform/afx/docmgr/document.h"

#include <algorithm>
#include <exception>

#include "platform/afx/core/exception.h"
#include "platform/afx/dialogs/file_dialog.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/doc_app.h"
#include "platform/afx/docmgr/doc_frames.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/files/archive.h"
#include "platform/afx/files/file.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/winthread.h"
#include "platform/afx/resources/framework_strings.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
  ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
  m_strTitle = lpszTitle;
  UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  m_strPathName = lpszPathName;
  SetTitle(m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1));
  if (bAddToMRU) {
    if (CDocApp* app = AfxGetDocApp()) app->AddToRecentFileList(m_strPathName);
  }
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified ? TRUE : FALSE; }

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::DeleteContents() {}

POSITION CDocument::GetFirstViewPosition() const { return afx::PositionAt(0, m_viewList.size()); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return afx::NextAt(m_viewList, rPosition); }

void CDocument::OnChangedViewList() {
  if (m_viewList.empty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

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

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1);
  CString prompt;
  AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString newName = lpszPathName ? lpszPathName : "";
  if (newName.IsEmpty()) {
    newName = m_strPathName;
    if (bReplace && newName.IsEmpty()) {
      newName = m_strTitle;
      CString ext;
      if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt)) newName += ext;
    }
    CDocApp* app = AfxGetDocApp();
    if (app == nullptr ||
        !app->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
      return FALSE;
  }
  // A failed save has left any previous file as it was, so there is nothing to clean up.
  if (!OnSaveDocument(newName)) return FALSE;
  if (bReplace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : LPCTSTR(m_strPathName)); }

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();
}

void CDocument::AddView(CView* pView) {
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (found == m_viewList.end()) return;
  m_viewList.erase(found);
  pView->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::UpdateFrameCounts() {
  // Frames still being made or never shown are not counted; they count once they are shown.
  std::vector<CFrameWnd*> frames;
  for (CView* pView : m_viewList) {
    if (!pView->IsWindowVisible()) continue;
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame != nullptr && std::find(frames.begin(), frames.end(), pFrame) == frames.end()) frames.push_back(pFrame);
  }
  int number = frames.size() > 1 ? 1 : 0;
  for (CFrameWnd* pFrame : frames) pFrame->m_nWindow = number > 0 ? number++ : 0;
  for (CFrameWnd* pFrame : frames) pFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  for (CView* pView : m_viewList) {
    CFrameWnd* pOther = pView->GetParentFrame();
    if (pOther != nullptr && pOther != pFrame) return TRUE;  // the document stays shown elsewhere
  }
  return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

void CDocument::OnCloseDocument() {
  // The views' going must not delete the document while it is still closing them.
  const BOOL bAutoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_viewList.empty()) {
    CView* pView = m_viewList.front();
    if (CFrameWnd* pFrame = pView->GetParentFrame()) {
      PreCloseFrame(pFrame);
      pFrame->DestroyWindow();
    } else {
      pView->DestroyWindow();
    }
    // A view that outlived its window must not keep the loop going.
    if (!m_viewList.empty() && m_viewList.front() == pView) RemoveView(pView);
  }
  m_bAutoDelete = bAutoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

namespace afx {

void ActivateDocumentFrame(CDocument* pDocument) {
  POSITION pos = pDocument->GetFirstViewPosition();
  if (pos == nullptr) return;
  CFrameWnd* pFrame = pDocument->GetNextView(pos)->GetParentFrame();
  if (pFrame == nullptr) return;
  pFrame->ActivateFrame();
  auto* pMainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (pMainFrame != nullptr && pMainFrame != pFrame) pMainFrame->ActivateFrame();
}

}  // namespace afx
