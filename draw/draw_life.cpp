// The Life scene: the 50 × 50 grid centred on white, each live cell an ellipse outlined by the grid
// pen, with optional grid lines.
#include "draw/directx_draw.h"
#include "draw/scene_geometry.h"
#include "platform/gdi/dc.h"

namespace {

constexpr COLORREF kGridColor = RGB(192, 192, 192);

}  // namespace

void CDirectXDraw::DrawLife(const BYTE* pCells, COLORREF crColor, const RECT* lpRect, BOOL bShowGrid) {
  if (!m_bReady) return;
  HDC hdc = nullptr;
  if (FAILED(m_pBack->GetDC(&hdc))) return;  // e.g. a lost surface: Present restores it
  CDC* pDC = CDC::FromHandle(hdc);
  if (!pDC) {
    m_pBack->ReleaseDC(hdc);
    return;
  }
  const LifeGeometry g = LifeGeometryOf(*lpRect);
  // Declared here so that it is deleted on return, after the device context it is selected into has
  // been given back.
  CPen gridPen(PS_SOLID, 1, kGridColor);
  // A new brush every paint, so that a change of the cell colour shows at the next one. If it cannot
  // be made, the cells are filled with the device context's default brush.
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(crColor);

  pDC->FillSolidRect(lpRect, RGB(255, 255, 255));  // in device coordinates, before the origin moves
  if (m_brush.GetSafeHandle()) pDC->SelectObject(&m_brush);
  pDC->SelectObject(&gridPen);
  pDC->SetWindowOrg(-g.ox, -g.oy);  // logical (a, b) lands on device (a + ox, b + oy)

  if (bShowGrid) {
    for (int k = 0; k <= kGridSize; ++k) {
      pDC->MoveTo(k * g.cw, 0);
      pDC->LineTo(k * g.cw, g.GridHeight());
      pDC->MoveTo(0, k * g.ch);
      pDC->LineTo(g.GridWidth(), k * g.ch);
    }
  }
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (pCells[x * kGridSize + y] != 0) pDC->Ellipse(x * g.cw, y * g.ch, (x + 1) * g.cw, (y + 1) * g.ch);

  m_pBack->ReleaseDC(hdc);
}
