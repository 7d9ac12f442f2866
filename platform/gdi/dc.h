#pragma once
// The framework's device context: drawing calls on an HDC, in logical coordinates (device pixel =
// logical point − window origin), clipped to the bitmap the device context paints on.
// A CDC does not own its handle: whoever made the HDC gives it back (ReleaseDC, EndPaint,
// platform::DeleteBitmapDC).

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_object.h"

class CDC {
 public:
  HDC m_hDC = nullptr;

  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // The CDC attached to the handle, or else a temporary wrapper that lives as long as the handle
  // (deleting the HDC deletes it); null for an invalid handle.
  static CDC* FromHandle(HDC hDC);
  HDC GetSafeHdc() const { return m_hDC; }
  // Wraps a live handle for good (FromHandle then returns this object); FALSE when this CDC already
  // wraps one or the handle is invalid.
  BOOL Attach(HDC hDC);
  HDC Detach();

  // Opaque fill of x..x+cx−1, y..y+cy−1; nothing when cx or cy is 0 or negative.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);

  // These return the previous current position / window origin.
  POINT MoveTo(int x, int y);
  POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // The end point is not drawn (see ::LineTo).
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  // Inside x1..x2−1, y1..y2−1 (see ::Ellipse).
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  // See ::GetClipBox.
  int GetClipBox(LPRECT lpRect) const;
  POINT SetWindowOrg(int x, int y);
  POINT SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

  // Select a pen or brush and return the one replaced (a temporary wrapper unless an owning
  // wrapper exists); null, with nothing changed, when the object or the device context is invalid.
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
};
