// A frame and its document: the caption names the document, the first update counts the
// document's windows, closing the frame may close the document, and Window > New makes another
// window on it.
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/winthread.h"

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
  CView* view = m_pViewActive;
  if (!view) {
    for (HWND child : platform::ChildWindows(m_hWnd)) {
      if (::GetDlgCtrlID(child) != int(AFX_IDW_PANE_FIRST)) continue;
      if ((view = dynamic_cast<CView*>(CWnd::FromHandle(child)))) SetActiveView(view, FALSE);
      break;
    }
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  if (bMakeVisible) {
    ActivateFrame();
    if (view && IsWindow(view->m_hWnd)) view->OnActivateView(TRUE, view, view);
  }
  if (pDoc) pDoc->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CDocument* doc = GetActiveDocument();
  if (!bAddToTitle || !(m_dwStyle & FWS_ADDTOTITLE) || !doc) {
    SetWindowText(m_strTitle);
    return;
  }
  CString text = m_strTitle + " - " + doc->GetTitle();
  if (m_nWindow > 0) {
    CString number;
    number.Format(":%d", m_nWindow);
    text += number;
  }
  SetWindowText(text);
}

void CFrameWnd::OnClose() {
  if (m_pPreview) {
    EndPrintPreview();
    return;
  }
  CWinThread* app = AfxGetThread();
  if (app && app->m_pMainWnd == this) {
    // Ending the program: every document closes first; one that must stay keeps it running.
    if (!CloseDocumentWindows()) return;
    DestroyWindow();
    return;
  }
  CDocument* doc = GetActiveDocument();
  if (doc && !doc->CanCloseFrame(this)) return;
  if (doc && doc->m_bAutoDelete && IsLastFrameOf(doc)) {
    doc->OnCloseDocument();  // destroys this frame with the document's other windows
    return;
  }
  if (doc) doc->PreCloseFrame(this);
  DestroyWindow();
}

bool CFrameWnd::IsLastFrameOf(CDocument* pDoc) const {
  POSITION pos = pDoc->GetFirstViewPosition();
  while (pos) {
    CView* view = pDoc->GetNextView(pos);
    if (view->GetParentFrame() != this) return false;
  }
  return true;
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CString text = m_strTitle;
  if (CDocument* doc = GetActiveDocument(); doc && bAddToTitle) {
    text = doc->GetTitle();
    if (m_nWindow > 0) {
      CString number;
      number.Format(":%d", m_nWindow);
      text += number;
    }
  }
  CString shown;
  GetWindowText(shown);
  if (shown == text) return;
  SetWindowText(text);
  if (m_pMDIFrame) m_pMDIFrame->OnChildCaptionChanged();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  BOOL maximized = FALSE;
  CMDIChildWnd* child = MDIGetActive(&maximized);
  CString text = m_strTitle;
  if (child && maximized) {
    // A maximised child shares the main window's title bar, which names it in brackets.
    CString caption;
    child->GetWindowText(caption);
    text += " - [" + caption + "]";
  } else if (child && bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE)) {
    if (CDocument* doc = child->GetActiveDocument()) text += " - " + doc->GetTitle();
  }
  SetWindowText(text);
}

void CMDIFrameWnd::OnWindowNew() {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* doc = active ? active->GetActiveDocument() : nullptr;
  CDocTemplate* tmpl = doc ? doc->GetDocTemplate() : nullptr;
  if (!tmpl) return;
  CFrameWnd* frame = tmpl->CreateNewFrame(doc, active);
  if (!frame) return;
  tmpl->InitialUpdateFrame(frame, doc);
}
