// Painting the scene: into the back buffer under the document's lock, then one blit to the screen
// after the lock is given back, so the worker never waits for a blit.
#include "doc/cs_lock.h"
#include "doc/kestrune_doc.h"
#include "platform/afx/frames/paint_dc.h"
#include "view/kestrune_view.h"

void CKestruneView::OnDraw(CDC*) {
  GetClientRect(&m_rcClient);
  CKestruneDoc* pDoc = GetDocument();
  {
    CsLock lock(pDoc->m_csLock);
    if (m_nMode == MODE_LIFE)
      m_draw.DrawLife(pDoc->m_cells, pDoc->m_crLifeColor, &m_rcClient, pDoc->m_bShowGrid);
    else
      m_draw.DrawSort(pDoc->m_nValues, pDoc->m_crSortColor, &m_rcClient);
  }
  m_draw.Present();
}

void CKestruneView::PaintNow() {
  CPaintDC dc(this);
  // No scene for a view that no one can see; the window is painted again when it comes into view.
  RECT visible{0, 0, 0, 0};
  if (dc.GetClipBox(&visible) == NULLREGION) return;
  OnDraw(&dc);
}
