#pragma once
// The presenter of one view: the DirectDraw objects through which the view reaches the screen, and
// the two painters that draw a scene into its back buffer.
//
// Init builds, in this order, a DirectDraw object in windowed (normal) cooperative mode, the
// screen's primary surface, an off-screen back buffer as large as the window's client area, and a
// clipper bound to the window and attached to the primary surface. DrawSort and DrawLife paint into
// the back buffer with GDI; Present copies the whole back buffer onto the window's place on the
// primary surface, the clipper keeping the copy inside the window.
//
// The presenter holds one reference on each interface whose pointer is not null and gives each back
// exactly once, in Release, in the order back buffer, clipper, primary surface, DirectDraw object.
// While it is not ready (new, released, or left partial by a failed Init) Present, DrawSort and
// DrawLife make no platform call at all.
//
// User-interface thread only. The view owns its presenter as a member; it is never copied.

#include "platform/ddraw/ddraw.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win32/types.h"

class CDirectXDraw {
 public:
  CDirectXDraw() = default;
  // Releases every DirectDraw object, then the cell brush.
  virtual ~CDirectXDraw();
  CDirectXDraw(const CDirectXDraw&) = delete;
  CDirectXDraw& operator=(const CDirectXDraw&) = delete;

  // Builds the objects for hWnd at its present client size. On the first step that fails it shows
  // that step's message (AfxMessageBox, MB_OK; it returns once the box is closed) and returns FALSE,
  // keeping what the earlier steps made until Release (a clipper that could not be bound or attached
  // is given back at once). Objects that an earlier failed Init left held are given back first, so
  // calling Init again without Release leaks nothing.
  BOOL Init(HWND hWnd);
  // Gives back every object held and clears the ready flag; harmless in any state, any number of
  // times. The brush, the size and the window stay.
  void Release();
  // Blits the whole back buffer onto the primary surface at the window's client origin, at the size
  // of the last Init. A lost surface is restored (primary first, then back buffer) and a busy
  // blitter waited for, repeating the blit at most kMaxBlitRepeats times; any other failure leaves
  // the window showing what it showed. Reports nothing.
  void Present();

  // Paints the 30 values as horizontal bars of crColor on white, filling *lpRect.
  void DrawSort(const int* pValues, COLORREF crColor, const RECT* lpRect);
  // Paints the 50 × 50 cells (column-major; any non-zero byte is alive) as ellipses of crColor with a
  // light-grey outline, centred in *lpRect on white, with grid lines when bShowGrid is set. The cell
  // brush is made anew in m_brush on every call and kept until the next one.
  void DrawLife(const BYTE* pCells, COLORREF crColor, const RECT* lpRect, BOOL bShowGrid);

  // How often Present repeats a blit after restoring lost surfaces or waiting for the blitter.
  // One repeat answers an ordinary loss; the others cover a loss that comes again while restoring.
  // When restoring does not help (the display mode differs from the surfaces'), more tries would only
  // keep the user-interface thread from the display-change message that rebuilds the presenter.
  static constexpr int kMaxBlitRepeats = 3;

  // The state, as the view's paint and rebuild paths and the tests see it.
  int m_nWidth = 0;       // client width at the last Init: the back buffer's and every blit's width
  int m_nHeight = 0;      // client height at the last Init
  CBrush m_brush;         // the Life cells' brush, re-created on every Life paint
  BOOL m_bReady = FALSE;  // TRUE only after a complete Init
  IDirectDraw7* m_pDD = nullptr;
  IDirectDrawSurface7* m_pPrimary = nullptr;  // the whole screen
  IDirectDrawSurface7* m_pBack = nullptr;     // off-screen, m_nWidth × m_nHeight
  IDirectDrawClipper* m_pClipper = nullptr;   // bound to m_hWnd, attached to m_pPrimary
  HWND m_hWnd = nullptr;                      // the window of the last Init
};
