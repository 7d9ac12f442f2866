#include "app/kestrune_doc_template.h"

#include "app/main_frame.h"
#include "doc/kestrune_doc.h"
#include "platform/afx/app/winapp.h"
#include "platform/afx/frames/frame_wnd.h"

IMPLEMENT_DYNAMIC(CKestruneDocTemplate, CMultiDocTemplate)

namespace {

// The open documents of every template of the application, this one's change included.
int OpenDocuments() {
  CWinApp* pApp = AfxGetApp();
  return pApp ? pApp->GetOpenDocumentCount() : 0;
}

void ShowCalculationButtons(BOOL bShow) {
  if (auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) pMainFrame->ShowCalculationButtons(bShow);
}

}  // namespace

void CKestruneDocTemplate::AddDocument(CDocument* pDoc) {
  CMultiDocTemplate::AddDocument(pDoc);
  if (OpenDocuments() == 1) ShowCalculationButtons(TRUE);
}

void CKestruneDocTemplate::RemoveDocument(CDocument* pDoc) {
  CMultiDocTemplate::RemoveDocument(pDoc);
  if (OpenDocuments() == 0) ShowCalculationButtons(FALSE);
}

CDocument* CKestruneDocTemplate::OpenNewDocumentWithBoard(const BYTE* cells, const CString& title) {
  CDocument* pDocument = nullptr;
  CFrameWnd* pFrame = CreateDocumentInFrame(pDocument);
  if (pFrame == nullptr) return nullptr;
  if (!pDocument->OnNewDocument()) {
    DestroyFrameAndDocument(pFrame, pDocument);
    return nullptr;
  }
  // The board and the title are in place before the view's first update, which reads the scene
  // from the title; no worker runs yet.
  static_cast<CKestruneDoc*>(pDocument)->SetCells(cells);
  pDocument->SetTitle(title);
  InitialUpdateFrame(pFrame, pDocument, TRUE);
  return pDocument;
}
