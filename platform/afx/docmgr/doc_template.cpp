// What every document template does: its document string, its list's bookkeeping, matching files,
// and the frames it makes for its documents.
#include "platform/afx/docmgr/doc_template.h"

#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/create_context.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/resources/framework_strings.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  // A string set beforehand is kept. If none is loaded, every GetDocString answers FALSE.
  if (m_strDocStrings.IsEmpty()) AfxLoadString(m_nIDResource, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  const std::string& all = m_strDocStrings.str();
  std::size_t begin = 0;
  // Each pass steps over one newline. In "A\nB\nC", index 1 moves begin from 0 to 2 and yields
  // "B"; index 3 finds no third newline and fails.
  for (int field = 0; field < int(index); ++field) {
    begin = all.find('\n', begin);
    if (begin == std::string::npos) {
      rString.Empty();
      return FALSE;
    }
    ++begin;
  }
  // The last field has no newline after it, so it runs to the end of the string.
  std::size_t end = all.find('\n', begin);
  rString = CString(all.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
  return rString.IsEmpty() ? FALSE : TRUE;
}

// Sets only the back pointer; the list itself belongs to the derived template, whose override must
// keep both in step.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  // A document that has since been given to another template keeps that link.
  if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
  rpDocMatch = nullptr;
  const CString path(lpszPathName);
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
    CDocument* pDoc = GetNextDoc(pos);
    // The comparison is exact, case included, so the caller must pass the same absolute form that
    // the document recorded.
    if (pDoc->GetPathName() == path) {
      rpDocMatch = pDoc;
      return yesAlreadyOpen;
    }
  }
  CString ext;
  if (GetDocString(ext, filterExt)) {
    // Without a slash ReverseFind gives -1, and Mid(0) keeps the whole name.
    const CString name = path.Mid(path.ReverseFind('/') + 1);
    // The name must be longer than the extension: "a.LIF" (5 against 4) suits ".lif", but a file
    // called just ".lif" does not.
    if (name.GetLength() > ext.GetLength() && name.Right(ext.GetLength()).CompareNoCase(ext) == 0)
      return yesAttemptNative;
  }
  return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument() {
  CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
  auto* pDoc = dynamic_cast<CDocument*>(object);
  if (pDoc == nullptr) {
    // The cast also fails for an object of another class, which is deleted here; deleting null
    // does nothing.
    delete object;
    return nullptr;
  }
  AddDocument(pDoc);
  return pDoc;
}

BOOL CDocTemplate::SaveAllModified() {
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
    // GetNextDoc moves pos on before SaveModified runs its question.
    if (!GetNextDoc(pos)->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  // Closing a document takes it off the list, so walk a copy.
  std::vector<CDocument*> docs;
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) docs.push_back(GetNextDoc(pos));
  for (CDocument* pDoc : docs) pDoc->OnCloseDocument();
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  // The context is a local that lives only until this call returns, so nothing may keep its
  // address.
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;

  CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  auto* pFrame = dynamic_cast<CFrameWnd*>(object);
  if (pFrame == nullptr) {
    delete object;
    return nullptr;
  }
  if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    delete pFrame;  // a frame that failed to load has not deleted itself
    return nullptr;
  }
  // The frame has had no first update yet; the caller follows with InitialUpdateFrame.
  return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  // This has to come before the count, because UpdateFrameCounts skips views that are not visible.
  // Once a second frame is shown, the two are numbered 1 and 2.
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
  // Now that the frame is shown it counts among the document's windows.
  if (pDoc != nullptr) pDoc->UpdateFrameCounts();
}
