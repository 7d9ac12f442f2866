#include "platform/gdi/gdi_object.h"

#include "platform/gdi/gdi_records.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) { return platform::gdi::WrapperOf(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  platform::gdi::ObjectRecord* record = platform::gdi::FindObject(hObject);
  if (m_hObject || !record || record->attached) return FALSE;
  record->attached = this;
  m_hObject = hObject;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  if (platform::gdi::ObjectRecord* record = platform::gdi::FindObject(handle); record && record->attached == this)
    record->attached = nullptr;
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return ::DeleteObject(Detach());
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  if (m_hObject) return FALSE;
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CPen* CPen::FromHandle(HPEN hPen) { return dynamic_cast<CPen*>(CGdiObject::FromHandle(hPen)); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
  if (m_hObject) return FALSE;
  return Attach(::CreateSolidBrush(crColor));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return dynamic_cast<CBrush*>(CGdiObject::FromHandle(hBrush)); }
