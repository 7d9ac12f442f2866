// The view's presenter over the life of the view: made at the initial update, made anew at every
// display change and every non-empty resize, since a back buffer always has the client size of the
// moment it was made.
#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/message_box.h"
#include "view/kestrune_view.h"
#include "view/scene_choice.h"

void CKestruneView::InitPresenter() {
  if (m_draw.Init(m_hWnd)) {
    m_bDrawReady = TRUE;
  } else {
    AfxMessageBox("Failed to Create DirectDraw Interface.", MB_OK);
    m_bDrawReady = FALSE;
  }
}

void CKestruneView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  InitPresenter();
  m_bInitialized = TRUE;

  CKestruneDoc* pDoc = GetDocument();
  m_nMode = SceneModeOfTitle(pDoc->GetTitle());
  m_nDelay = pDoc->m_nSpeed;
}

void CKestruneView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  // A minimised view has an empty side; before the initial update there is no presenter to rebuild.
  if (cx != 0 && cy != 0 && m_bInitialized) OnDisplayChange(0, 0);
}

LRESULT CKestruneView::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CView::OnDisplayChange(wParam, lParam);
  if (m_bDrawReady) m_draw.Release();
  m_bDrawReady = FALSE;
  InitPresenter();
  return result;
}
