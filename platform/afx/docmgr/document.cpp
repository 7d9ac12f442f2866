// The document's identity (title, path, modified flag) and its life as new or emptied.
#include "platform/afx/docmgr/document.h"

#include "platform/afx/docmgr/doc_app.h"
#include "platform/afx/docmgr/doc_template.h"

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
