#pragma once
// The framework's wrappers of GDI objects. A wrapper owns its handle: the destructor and
// DeleteObject give it back. FromHandle wraps a handle without owning it; that temporary wrapper
// lives exactly as long as the handle.

#include "platform/gdi/gdi.h"

class CGdiObject {
 public:
  HGDIOBJ m_hObject = nullptr;

  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // The wrapper that owns the handle, or else a temporary one; null for an invalid handle.
  static CGdiObject* FromHandle(HGDIOBJ hObject);
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  // Takes ownership of a live handle; FALSE (nothing changed) when this wrapper already holds one
  // or the handle is not a live pen or brush.
  BOOL Attach(HGDIOBJ hObject);
  // Gives up ownership without deleting; returns the handle.
  HGDIOBJ Detach();
  // Deletes the held object; FALSE when none is held or GDI refuses (the object is still selected,
  // in which case the handle is given up but stays alive).
  BOOL DeleteObject();
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // Leaves the pen empty (no handle) when creation fails.
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  // FALSE when creation fails or the wrapper already holds an object.
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  static CPen* FromHandle(HPEN hPen);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  // FALSE when creation fails or the wrapper already holds an object.
  BOOL CreateSolidBrush(COLORREF crColor);
  static CBrush* FromHandle(HBRUSH hBrush);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};
