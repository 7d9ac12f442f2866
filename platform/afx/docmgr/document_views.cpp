// The document's views and the frames they lie in: attaching views, numbering and closing frames.
#include <algorithm>

#include "platform/afx/docmgr/doc_frames.h"
#include "platform/afx/docmgr/document.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/frames/winthread.h"

void CDocument::AddView(CView* pView) {
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (found == m_viewList.end()) return;
  m_viewList.erase(found);
  pView->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::UpdateFrameCounts() {
  // Frames still being made or never shown are not counted; they count once they are shown.
  std::vector<CFrameWnd*> frames;
  for (CView* pView : m_viewList) {
    if (!pView->IsWindowVisible()) continue;
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame != nullptr && std::find(frames.begin(), frames.end(), pFrame) == frames.end()) frames.push_back(pFrame);
  }
  int number = frames.size() > 1 ? 1 : 0;
  for (CFrameWnd* pFrame : frames) pFrame->m_nWindow = number > 0 ? number++ : 0;
  for (CFrameWnd* pFrame : frames) pFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  for (CView* pView : m_viewList) {
    CFrameWnd* pOther = pView->GetParentFrame();
    if (pOther != nullptr && pOther != pFrame) return TRUE;  // the document stays shown elsewhere
  }
  return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

void CDocument::OnCloseDocument() {
  // The views' going must not delete the document while it is still closing them.
  const BOOL bAutoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_viewList.empty()) {
    CView* pView = m_viewList.front();
    if (CFrameWnd* pFrame = pView->GetParentFrame()) {
      PreCloseFrame(pFrame);
      pFrame->DestroyWindow();
    } else {
      pView->DestroyWindow();
    }
    // A view that outlived its window must not keep the loop going.
    if (!m_viewList.empty() && m_viewList.front() == pView) RemoveView(pView);
  }
  m_bAutoDelete = bAutoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

namespace afx {

void ActivateDocumentFrame(CDocument* pDocument) {
  POSITION pos = pDocument->GetFirstViewPosition();
  if (pos == nullptr) return;
  CFrameWnd* pFrame = pDocument->GetNextView(pos)->GetParentFrame();
  if (pFrame == nullptr) return;
  pFrame->ActivateFrame();
  auto* pMainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (pMainFrame != nullptr && pMainFrame != pFrame) pMainFrame->ActivateFrame();
}

}  // namespace afx
