#include "app/kestrune_doc_template.h"

#include "app/main_frame.h"
#include "platform/afx/app/winapp.h"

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
