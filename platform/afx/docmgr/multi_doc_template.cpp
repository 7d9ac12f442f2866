// Templates whose documents each get frames of their own: making new and opened documents.
#include <algorithm>

#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/resources/framework_strings.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  // Documents still open outlive their template; they must not call back into it.
  for (CDocument* pDoc : m_docList) CDocTemplate::RemoveDocument(pDoc);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return afx::PositionAt(0, m_docList.size()); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPosition) const { return afx::NextAt(m_docList, rPosition); }

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  std::erase(m_docList, pDoc);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString name;
  if (!GetDocString(name, docName)) AfxLoadString(AFX_IDS_UNTITLED, name);
  CString title;
  title.Format("%s%u", LPCTSTR(name), m_nUntitledCount + 1);
  pDocument->SetTitle(title);
}

void CMultiDocTemplate::DestroyFrameAndDocument(CFrameWnd* pFrame, CDocument* pDocument) {
  // The frame's destruction takes its view and, with the last view, the document; a document
  // that no view showed is deleted here.
  pFrame->DestroyWindow();
  if (std::find(m_docList.begin(), m_docList.end(), pDocument) != m_docList.end()) delete pDocument;
}

CFrameWnd* CMultiDocTemplate::CreateDocumentInFrame(CDocument*& pDocument) {
  pDocument = CreateNewDocument();
  if (pDocument == nullptr) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return nullptr;
  }
  // The frame's making may fail after its view came and went; the document must survive that.
  const BOOL bAutoDelete = pDocument->m_bAutoDelete;
  pDocument->m_bAutoDelete = FALSE;
  CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
  pDocument->m_bAutoDelete = bAutoDelete;
  if (pFrame == nullptr) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    delete pDocument;
    pDocument = nullptr;
  }
  return pFrame;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* pDocument = nullptr;
  CFrameWnd* pFrame = CreateDocumentInFrame(pDocument);
  if (pFrame == nullptr) return nullptr;

  if (lpszPathName == nullptr) {
    SetDefaultTitle(pDocument);
    if (!pDocument->OnNewDocument()) {
      DestroyFrameAndDocument(pFrame, pDocument);
      return nullptr;
    }
    ++m_nUntitledCount;
  } else {
    if (!pDocument->OnOpenDocument(lpszPathName)) {
      DestroyFrameAndDocument(pFrame, pDocument);
      return nullptr;
    }
    pDocument->SetPathName(lpszPathName);
  }
  InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
  return pDocument;
}
