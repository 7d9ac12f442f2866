/*
 * Pairs BeginPaint with EndPaint over the object's lifetime; when no context was attached,
 * EndPaint is skipped.
 */
#include "platform/afx/paint_dc.h"

#include "platform/afx/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
  if (HDC hdc = ::BeginPaint(m_hWnd, &m_ps)) Attach(hdc);
}

CPaintDC::~CPaintDC() {
  if (!Detach()) return;
  ::EndPaint(m_hWnd, &m_ps);
}
