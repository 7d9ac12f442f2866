// The presenter's life cycle: building and giving back the DirectDraw objects, and the blit.
#include "draw/directx_draw.h"

#include "platform/afx/dialogs/message_box.h"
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
