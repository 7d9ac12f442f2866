// A view and its document: it joins the document as its window is created, leaves it as it is
// destroyed, and offers the document the commands it does not handle itself.
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/create_context.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/view_command.h"

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  afx::CommandScope scope(nID, nCode, pHandlerInfo);
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
