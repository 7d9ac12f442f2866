/*
 * Gives documents their basic state of title, path and modified flag, with empty hooks for derived
 * classes; OnNewDocument empties the contents before it clears the flag.
 */
#include "platform/afx/document.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

void CDocument::SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL) {
  m_strPathName = lpszPathName;
  // Without a slash this is -1, so Mid starts at 0 and the whole path becomes the title.
  int slash = m_strPathName.ReverseFind('/');
  SetTitle(m_strPathName.Mid(slash + 1));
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
