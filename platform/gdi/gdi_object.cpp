#include "platform/gdi/gdi_object.h"

#include <typeinfo>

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

namespace {

// The wrapper as a W, or null when it is none. Wrappers are almost always exactly a CPen or a
// CBrush, which a comparison of types tells without a walk through the class hierarchy.
template <class W>
W* As(CGdiObject* wrapper) {
  if (wrapper && typeid(*wrapper) == typeid(W)) return static_cast<W*>(wrapper);
  return dynamic_cast<W*>(wrapper);
}

}  // namespace

CPen* CPen::FromHandle(HPEN hPen) { return As<CPen>(CGdiObject::FromHandle(hPen)); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
  if (m_hObject) return FALSE;
  return Attach(::CreateSolidBrush(crColor));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return As<CBrush>(CGdiObject::FromHandle(hBrush)); }
