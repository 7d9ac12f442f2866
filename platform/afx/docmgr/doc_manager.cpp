// The application's templates, File New and File Open, and the filters of the file dialogs.
#include "platform/afx/docmgr/doc_manager.h"

#include <filesystem>

#include "platform/afx/dialogs/file_dialog.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/afx/docmgr/doc_app.h"
#include "platform/afx/docmgr/doc_frames.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/docmgr/new_type_dialog.h"
#include "platform/afx/resources/framework_strings.h"

namespace {

// Adds the template's filter ("Name|*.ext|"); FALSE when it has none.
BOOL AppendFilter(CString& filter, const CDocTemplate* pTemplate, CString* defaultExt) {
  CString name, ext;
  // Both strings are read before the filter is touched, so a template lacking either one adds
  // nothing. The extension carries its own dot: "Life" and ".lif" add "Life|*.lif|".
  if (!pTemplate->GetDocString(name, CDocTemplate::filterName) ||
      !pTemplate->GetDocString(ext, CDocTemplate::filterExt))
    return FALSE;
  filter += name + "|*" + ext + "|";
  // The first template with a filter sets the default extension; later calls find it filled and
  // leave it.
  if (defaultExt && defaultExt->IsEmpty()) *defaultExt = ext.Mid(1);  // without its dot
  return TRUE;
}

// The absolute form of a path, with "." and ".." resolved, as documents record it.
CString FullPath(LPCTSTR lpszFileName) {
  std::error_code error;
  // Only the text and the current folder count here: the file need not exist, and links are not
  // followed. In /home/u, "a/../b.txt" becomes "/home/u/b.txt".
  std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(lpszFileName), error);
  if (error) return CString(lpszFileName);
  return CString(path.lexically_normal().string());
}

}  // namespace

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() {
  for (CDocTemplate* pTemplate : m_templateList) delete pTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
  // The strings are loaded before the template is listed, so dialogs and matching find them ready.
  // Add a template only once, since the destructor deletes every entry.
  pTemplate->LoadTemplate();
  m_templateList.push_back(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return afx::PositionAt(0, m_templateList.size()); }

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& rPosition) const {
  return afx::NextAt(m_templateList, rPosition);
}

int CDocManager::GetOpenDocumentCount() const {
  int count = 0;
  for (CDocTemplate* pTemplate : m_templateList) {
    // GetNextDoc is called only to move pos on; the document it returns is ignored.
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr; pTemplate->GetNextDoc(pos)) ++count;
  }
  return count;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
  CString filter, defaultExt;
  if (pTemplate != nullptr) {
    AppendFilter(filter, pTemplate, &defaultExt);
  } else {
    for (CDocTemplate* each : m_templateList) AppendFilter(filter, each, &defaultExt);
  }
  CString allFilter;
  AfxLoadString(AFX_IDS_ALLFILTER, allFilter);
  // The second bar closes the filter list, so this entry has to come last.
  filter += allFilter + "|*.*||";

  CFileDialog dialog(bOpenFileDialog, bOpenFileDialog ? nullptr : LPCTSTR(defaultExt), fileName,
                     lFlags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
  AfxLoadString(nIDSTitle, dialog.m_strTitle);
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
  // A null or empty name returns null without a message.
  if (lpszFileName == nullptr || *lpszFileName == '\0') return nullptr;
  // MatchDocType compares paths as text, so a relative spelling would miss a document already open
  // and read its file a second time.
  const CString path = FullPath(lpszFileName);
  CDocTemplate* pBestTemplate = nullptr;
  // noAttempt is the lowest rating, so a template must rate higher to be chosen. If the first
  // answers yesAttemptForeign (3) and the second yesAttemptNative (4), the second opens the file.
  CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
  for (CDocTemplate* pTemplate : m_templateList) {
    CDocument* pOpenDocument = nullptr;
    CDocTemplate::Confidence match = pTemplate->MatchDocType(path, pOpenDocument);
    // An open document ends the search at once, even when an earlier template claims the
    // extension.
    if (match == CDocTemplate::yesAlreadyOpen) {
      afx::ActivateDocumentFrame(pOpenDocument);
      return pOpenDocument;
    }
    if (match > bestMatch) {  // ties go to the template registered first
      bestMatch = match;
      pBestTemplate = pTemplate;
    }
  }
  if (pBestTemplate == nullptr) {
    AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
    return nullptr;
  }
  return pBestTemplate->OpenDocumentFile(path);
}

// Stops at the first refusal; documents saved before it stay saved, and none is closed.
BOOL CDocManager::SaveAllModified() {
  for (CDocTemplate* pTemplate : m_templateList) {
    if (!pTemplate->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

// OnCloseDocument does not ask about changes, so a caller that wants the question runs
// SaveAllModified first.
void CDocManager::CloseAllDocuments(BOOL bEndSession) {
  for (CDocTemplate* pTemplate : m_templateList) pTemplate->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew() {
  if (m_templateList.empty()) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return;
  }
  CDocTemplate* pTemplate = m_templateList.front();
  if (m_templateList.size() > 1) {
    CNewTypeDlg dialog(m_templateList);
    if (dialog.DoModal() != IDOK || dialog.m_pSelectedTemplate == nullptr) return;
    pTemplate = dialog.m_pSelectedTemplate;
  }
  // A null path asks the template for a new empty document.
  pTemplate->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
  CString fileName;
  // With no template given, the dialog offers the filters of them all.
  if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  // Through the application, so that a program's own OpenDocumentFile is used.
  if (CDocApp* app = AfxGetDocApp()) {
    app->OpenDocumentFile(fileName);
  } else {
    OpenDocumentFile(fileName);
  }
}
