/*
 * Ties BeginPaint and EndPaint to one object's lifetime, detaching the handle before EndPaint
 * releases it.
 */
#include "platform/afx/frames/paint_dc.h"

#include "platform/afx/frames/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
  if (HDC hdc = ::BeginPaint(m_hWnd, &m_ps)) Attach(hdc);
}

CPaintDC::~CPaintDC() {
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}
