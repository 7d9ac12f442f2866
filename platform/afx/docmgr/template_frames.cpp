// The frames a template makes for its documents.
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/create_context.h"
#include "platform/afx/frames/frame_wnd.h"

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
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
  return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
  // Now that the frame is shown it counts among the document's windows.
  if (pDoc != nullptr) pDoc->UpdateFrameCounts();
}
