// The Sort scene: one horizontal bar per value, top to bottom, on white.
#include "draw/directx_draw.h"
#include "draw/scene_geometry.h"
#include "platform/gdi/dc.h"

void CDirectXDraw::DrawSort(const int* pValues, COLORREF crColor, const RECT* lpRect) {
  if (!m_bReady) return;
  HDC hdc = nullptr;
  if (FAILED(m_pBack->GetDC(&hdc))) return;  // e.g. a lost surface: Present restores it
  if (CDC* pDC = CDC::FromHandle(hdc)) {
    const int width = lpRect->right - lpRect->left;
    const SortGeometry bars = SortGeometryOf(*lpRect);
    pDC->FillSolidRect(lpRect, RGB(255, 255, 255));
    // Each bar is an opaque fill; the pitch − thickness rows below it stay white.
    for (int i = 0; i < kValueCount; ++i)
      pDC->FillSolidRect(0, i * bars.pitch, BarLength(pValues[i], width), bars.thickness, crColor);
  }
  m_pBack->ReleaseDC(hdc);
}
