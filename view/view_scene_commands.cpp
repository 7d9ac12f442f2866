// The commands that change what a document holds or how its scene looks, and the check marks of
// the toolbar's Start, Stop and Show/Hide Grid. Each command invalidates only this view; the other
// views of the document pick the change up at their next paint.
#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/color_dialog.h"
#include "res/resource.h"
#include "view/kestrune_view.h"

void CKestruneView::OnRandomInit() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  // A running calculation goes on over the new values and cells.
  pDoc->Randomize();
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnClearAll() {
  m_bRunning = 0;
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  pDoc->ClearCells();
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnShowGrid() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  pDoc->m_bShowGrid = pDoc->m_bShowGrid == 0 ? 1 : 0;
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnCellColor() {
  CKestruneDoc* pDoc = GetDocument();
  if (!pDoc) return;
  // From the bar colour in either scene; no parent, so the platform's main window owns it.
  CColorDialog dlg(pDoc->m_crSortColor, CC_FULLOPEN);
  if (dlg.DoModal() == IDOK) {
    pDoc->m_crSortColor = dlg.GetColor();
    pDoc->m_crLifeColor = dlg.GetColor();
  }
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnUpdateButtonState(CCmdUI* pCmdUI) {
  switch (pCmdUI->m_nID) {
    case ID_START:
      pCmdUI->SetCheck(m_bRunning != 0);
      break;
    case ID_STOP:
      pCmdUI->SetCheck(m_bRunning == 0);
      break;
    case ID_SHOW_GRID:
      if (CKestruneDoc* pDoc = GetDocument()) pCmdUI->SetCheck(pDoc->m_bShowGrid != 0);
      break;
  }
}
