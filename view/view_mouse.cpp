// Drawing Life cells with the left mouse button. The hit test inverts the geometry the Life scene
// is painted with, so a click lands on the cell shown under it.
#include "doc/kestrune_doc.h"
#include "draw/scene_geometry.h"
#include "platform/win32/messages.h"
#include "view/kestrune_view.h"

BOOL CKestruneView::HitTestCell(CPoint point, int& column, int& row) {
  GetClientRect(&m_rcClient);
  const LifeGeometry g = LifeGeometryOf(m_rcClient);
  // Narrower or lower than the grid's cell count: there are no cells to hit.
  if (g.cw == 0 || g.ch == 0) return FALSE;
  column = (point.x - g.ox) / g.cw;
  row = (point.y - g.oy) / g.ch;
  return TRUE;
}

void CKestruneView::OnLButtonDown(UINT nFlags, CPoint point) {
  CView::OnLButtonDown(nFlags, point);
  int column = 0, row = 0;
  if (!HitTestCell(point, column, row)) return;
  m_nLastX = column;
  m_nLastY = row;
  // A cell outside 0..49 is ignored by the document; the view is repainted all the same.
  GetDocument()->ToggleCell(column, row);
  InvalidateRect(nullptr, TRUE);
}

void CKestruneView::OnMouseMove(UINT nFlags, CPoint point) {
  CView::OnMouseMove(nFlags, point);
  if (!(nFlags & MK_LBUTTON)) return;
  int column = 0, row = 0;
  if (!HitTestCell(point, column, row)) return;
  // Within the cell last toggled: neither the document nor the screen changes.
  if (column == m_nLastX && row == m_nLastY) return;
  GetDocument()->ToggleCell(column, row);
  m_nLastX = column;
  m_nLastY = row;
  InvalidateRect(nullptr, TRUE);
}
