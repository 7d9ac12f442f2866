/*
 * Forwards drawing calls to the functions that work on the HDC, and ties wrappers to handles. An
 * attachment is kept on both sides, in m_hDC and in the handle's record, so Attach and Detach
 * change the two together. The destructor detaches, which keeps the record from pointing at a
 * destroyed CDC.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/gdi_records.h"

CDC::~CDC() { Detach(); }

CDC* CDC::FromHandle(HDC hDC) { return platform::gdi::WrapperOf(hDC); }

BOOL CDC::Attach(HDC hDC) {
  platform::gdi::DcRecord* record = platform::gdi::FindDc(hDC);
  if (m_hDC || !record || record->attached) return FALSE;
  record->attached = this;
  m_hDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC handle = m_hDC;
  // The handle may be gone by now, leaving no record, and a link to another CDC is not this one's
  // to clear.
  if (platform::gdi::DcRecord* record = platform::gdi::FindDc(handle); record && record->attached == this)
    record->attached = nullptr;
  m_hDC = nullptr;
  return handle;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  // Widened before adding: x = 2147483647 with cx = 1 gives 2147483648 instead of overflowing int.
  platform::gdi::FillSolidRect(m_hDC, x, y, std::int64_t(x) + cx, std::int64_t(y) + cy, clr);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  if (lpRect) platform::gdi::FillSolidRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, clr);
}

POINT CDC::MoveTo(int x, int y) {
  POINT previous{0, 0};
  ::MoveToEx(m_hDC, x, y, &previous);
  return previous;
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

POINT CDC::SetWindowOrg(int x, int y) {
  POINT previous{0, 0};
  ::SetWindowOrgEx(m_hDC, x, y, &previous);
  return previous;
}

CPen* CDC::SelectObject(CPen* pPen) {
  if (!pPen) return nullptr;
  return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
  if (!pBrush) return nullptr;
  return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush->m_hObject)));
}
