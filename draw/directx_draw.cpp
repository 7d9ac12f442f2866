// The presenter: building and giving back the DirectDraw objects, the blit, and the two scenes.
#include "draw/directx_draw.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "draw/scene_geometry.h"
#include "platform/afx/dialogs/message_box.h"
#include "platform/gdi/dc.h"
#include "platform/win32/window.h"

namespace {

// A failed step is reported to the user at once; the caller then shows its own, general message.
BOOL Failed(LPCTSTR text) {
  AfxMessageBox(text, MB_OK);
  return FALSE;
}

template <class Interface>
void GiveBack(Interface*& pointer) {
  pointer->Release();
  pointer = nullptr;
}

// The Life scene's grid lines and cell outlines.
constexpr COLORREF kGridColor = RGB(192, 192, 192);

// Bit y set for each live cell y of a column. A board is mostly dead cells in no order that a
// processor can foresee: testing the cells one by one would mispredict about once per live cell,
// walking the bits costs one misprediction per column.
std::uint64_t AliveInColumn(const BYTE* column) {
  static_assert(kGridSize <= 64, "a column's cells fit in one word");
  static_assert(std::endian::native == std::endian::little, "cell k of eight is byte k of the word");
  // Eight cells at a time: each byte is folded onto its lowest bit, then the multiplication moves
  // the lowest bit of byte k to bit 56 + k, with no two products overlapping.
  auto eight = [](const BYTE* cells) {
    std::uint64_t word = 0;
    std::memcpy(&word, cells, sizeof word);
    word |= word >> 4;
    word |= word >> 2;
    word |= word >> 1;
    return ((word & 0x0101010101010101u) * 0x0102040810204080u) >> 56;
  };
  std::uint64_t alive = 0;
  int y = 0;
  for (; y + 8 <= kGridSize; y += 8) alive |= eight(column + y) << y;
  for (; y < kGridSize; ++y) alive |= std::uint64_t(column[y] != 0) << y;
  return alive;
}

}  // namespace

CDirectXDraw::~CDirectXDraw() { Release(); }  // m_brush then deletes its brush

BOOL CDirectXDraw::Init(HWND hWnd) {
  // A failed Init keeps what it made until Release; a second Init gives that back first.
  Release();

  m_hWnd = hWnd;
  RECT rc{0, 0, 0, 0};
  GetClientRect(hWnd, &rc);
  m_nWidth = rc.right - rc.left;
  m_nHeight = rc.bottom - rc.top;

  if (DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&m_pDD), IID_IDirectDraw7, nullptr) != DD_OK)
    return Failed("Failed to create directdraw object.");
  if (m_pDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL) != DD_OK)
    return Failed("Failed to set directdraw display behavior.");

  DDSURFACEDESC2 ddsd{};
  ddsd.dwSize = sizeof(ddsd);
  ddsd.dwFlags = DDSD_CAPS;
  ddsd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  if (FAILED(m_pDD->CreateSurface(&ddsd, &m_pPrimary, nullptr))) return Failed("Failed to create primary surface.");

  // No pixel format: the back buffer takes the display's, so the blit is a plain copy.
  ddsd.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  ddsd.dwHeight = DWORD(m_nHeight);
  ddsd.dwWidth = DWORD(m_nWidth);
  ddsd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
  if (FAILED(m_pDD->CreateSurface(&ddsd, &m_pBack, nullptr))) return Failed("Failed to create back buffer surface.");

  if (FAILED(m_pDD->CreateClipper(0, &m_pClipper, nullptr))) return Failed("Failed to create clipper.");
  // A clipper that cannot be bound or attached is of no use: give it back, keep the rest.
  if (FAILED(m_pClipper->SetHWnd(0, hWnd)) || FAILED(m_pPrimary->SetClipper(m_pClipper))) {
    GiveBack(m_pClipper);
    return Failed("Failed to create primary surface.");
  }

  m_bReady = TRUE;
  return TRUE;
}

void CDirectXDraw::Release() {
  // Surfaces and the clipper are held only together with a DirectDraw object (they are made after it).
  if (m_pDD) {
    if (m_pPrimary) {
      if (m_pBack) GiveBack(m_pBack);
      if (m_pClipper) GiveBack(m_pClipper);
      GiveBack(m_pPrimary);
    }
    GiveBack(m_pDD);
  }
  m_bReady = FALSE;
}

void CDirectXDraw::Present() {
  if (!m_bReady) return;
  POINT origin{0, 0};
  ClientToScreen(m_hWnd, &origin);
  // The size of the last Init, not the window's present size: the back buffer is never resized.
  RECT dest{origin.x, origin.y, origin.x + m_nWidth, origin.y + m_nHeight};
  for (int repeats = 0;; ++repeats) {
    const HRESULT hr = m_pPrimary->Blt(&dest, m_pBack, nullptr, DDBLT_WAIT, nullptr);
    if (hr != DDERR_SURFACELOST && hr != DDERR_WASSTILLDRAWING) return;  // done, or given up for this frame
    if (repeats == kMaxBlitRepeats) return;
    if (hr == DDERR_SURFACELOST) {
      m_pPrimary->Restore();
      m_pBack->Restore();
    }
  }
}

// The Sort scene: one horizontal bar per value, top to bottom, on white.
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

// The Life scene: the 50 × 50 grid centred on white, each live cell an ellipse outlined by the grid
// pen, with optional grid lines.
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
    for (std::uint64_t alive = AliveInColumn(pCells + std::ptrdiff_t(x) * kGridSize); alive != 0; alive &= alive - 1) {
      const int y = std::countr_zero(alive);
      pDC->Ellipse(x * g.cw, y * g.ch, (x + 1) * g.cw, (y + 1) * g.ch);
    }

  m_pBack->ReleaseDC(hdc);
}
