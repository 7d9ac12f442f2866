#pragma once
// The paint device context: BeginPaint on construction and EndPaint on destruction, for a window's
// WM_PAINT handler. It paints on what the window shows.

#include "platform/gdi/dc.h"
#include "platform/win32/window.h"

class CWnd;

class CPaintDC : public CDC {
 public:
  // Validates the window and wraps the device context BeginPaint gives (none when BeginPaint fails,
  // for example for a window that is gone: every drawing call then does nothing).
  explicit CPaintDC(CWnd* pWnd);
  // EndPaint: gives the device context back and shows what was painted.
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};
