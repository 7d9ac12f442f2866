#pragma once
// CPoint and CRect: the platform's POINT and RECT with the few helpers handlers use.
// They derive from the plain structures, so a CRect passes wherever a RECT* is asked for.

#include "platform/win32/types.h"

class CPoint : public POINT {
 public:
  constexpr CPoint() : POINT{0, 0} {}
  constexpr CPoint(int x_, int y_) : POINT{x_, y_} {}
  constexpr CPoint(POINT p) : POINT(p) {}
  // The point packed into a mouse message's lParam: signed 16-bit x in the low word, y in the high.
  constexpr explicit CPoint(LPARAM lParam)
      : POINT{std::int16_t(LOWORD(std::uintptr_t(lParam))), std::int16_t(HIWORD(std::uintptr_t(lParam)))} {}
  constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
  constexpr CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
  constexpr CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
};

class CRect : public RECT {
 public:
  constexpr CRect() : RECT{0, 0, 0, 0} {}
  constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& r) : RECT(r) {}
  constexpr CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }

  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  constexpr bool operator==(const CRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
