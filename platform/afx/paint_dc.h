#pragma once
// CPaintDC: the device context of one WM_PAINT. Making it begins painting the window (which
// validates it, erasing first when that was asked for); destroying it ends painting.

#include "platform/gdi/dc.h"
#include "platform/win32/window.h"

class CWnd;

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};
