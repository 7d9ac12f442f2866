#pragma once
// GDI objects and drawing calls on device contexts. Handles are tokens into the platform's tables:
// a stale or deleted handle makes a call fail (FALSE or null), never crash.
//
// Drawing follows GDI's pixel rules: a line never draws its end point, an ellipse stays inside its
// bounding box, and everything is clipped to the device context's bitmap whatever the coordinates.
// Pens draw 1 pixel wide whatever width they were made with (the program uses 1-pixel pens only).

#include "platform/win32/types.h"

struct HPEN__;
typedef HPEN__* HPEN;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;

constexpr int PS_SOLID = 0;

// Every new device context starts with the stock black pen and white brush selected.

// Null when the style is not PS_SOLID, or when a test made creation fail.
HPEN CreatePen(int iStyle, int cWidth, COLORREF color);
// Null when a test made creation fail.
HBRUSH CreateSolidBrush(COLORREF color);
// FALSE for an invalid handle and for an object still selected into a device context (which stays
// usable); TRUE for a stock object, which is never deleted.
BOOL DeleteObject(HGDIOBJ ho);
// Selects a pen or a brush and returns the one it replaces; null (nothing changed) on an invalid
// device context or object.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);

// Logical coordinates become device pixels by subtracting the window origin (0, 0 at first).
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
// Draws from the current position up to, but not including, (x, y) with the selected pen, and
// makes (x, y) the current position.
BOOL LineTo(HDC hdc, int x, int y);
// Nothing when right − left or bottom − top is 0; otherwise the ellipse touching all four sides of
// the pixels left..right−1, top..bottom−1, filled by the brush and outlined 1 pixel wide by the pen.
// A box given with right < left (or bottom < top) is taken with its sides swapped.
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);

// What GetClipBox finds.
constexpr int ERROR_REGION = 0;  // the platform's ERROR, named apart from the many other ERRORs
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
// The smallest rectangle, in logical coordinates, around what drawing on the device context can
// reach: the image it paints on, or nothing (NULLREGION, an empty rectangle) for the paint device
// context of a window that no one can see, being hidden or wholly covered.
int GetClipBox(HDC hdc, LPRECT lprect);
