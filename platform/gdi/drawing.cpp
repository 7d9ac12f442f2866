// Drawing calls: logical coordinates to device pixels, then the rasteriser.
#include <utility>

#include "platform/gdi/drawing_list.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_records.h"
#include "platform/gdi/raster.h"

namespace {

using platform::gdi::DcRecord;
using platform::gdi::Then;
using std::int64_t;

// Coordinates are shifted by the window origin in 64 bits, so extreme values don't wrap: x =
// -2147483648 with origin 1 gives -2147483649. The drawing calls below offer the shifted call to
// the held-back list, if there is one, and rasterise onto the target only when it isn't taken.
int64_t DeviceX(const DcRecord& dc, int64_t x) { return x - dc.origin.x; }
int64_t DeviceY(const DcRecord& dc, int64_t y) { return y - dc.origin.y; }

}  // namespace

namespace platform::gdi {

BOOL FillSolidRect(HDC hdc, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF color) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  ++dc->draws;
  const int64_t x0 = DeviceX(*dc, left), y0 = DeviceY(*dc, top), x1 = DeviceX(*dc, right), y1 = DeviceY(*dc, bottom);
  if (dc->heldBack && dc->heldBack->FillRect(x0, y0, x1, y1, PixelFromColor(color))) return TRUE;
  // Calls already held were made earlier, so they must land before this one is rasterised, or they
  // would later paint over it.
  LandHeldBack(*dc, Then::WriteDirectly);
  raster::FillRect(*dc->target, x0, y0, x1, y1, PixelFromColor(color));
  return TRUE;
}

}  // namespace platform::gdi

// The box is in logical coordinates: origin (10, 20) and a 100 by 50 target give 10, 20, 110, 70.
int GetClipBox(HDC hdc, LPRECT lprect) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc || !lprect) return ERROR_REGION;
  if (dc->unseen) {
    dc->toldUnseen = true;
    *lprect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  *lprect = RECT{dc->origin.x, dc->origin.y, dc->origin.x + dc->target->width, dc->origin.y + dc->target->height};
  return dc->target->width > 0 && dc->target->height > 0 ? SIMPLEREGION : NULLREGION;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->origin;
  // Calls already held keep their place, as they were recorded in device pixels.
  dc->origin = {x, y};
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->position;
  // Kept in logical coordinates, so an origin set before the next LineTo moves the line's start
  // too.
  dc->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  ++dc->draws;
  const int64_t x0 = DeviceX(*dc, dc->position.x), y0 = DeviceY(*dc, dc->position.y);
  const int64_t x1 = DeviceX(*dc, x), y1 = DeviceY(*dc, y);
  // No early return here: the position must advance on both paths.
  if (!dc->heldBack || !dc->heldBack->Line(x0, y0, x1, y1, dc->penPixel)) {
    platform::gdi::LandHeldBack(*dc, Then::WriteDirectly);
    platform::raster::Line(*dc->target, x0, y0, x1, y1, dc->penPixel);
  }
  dc->position = {x, y};
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  ++dc->draws;
  // The list drops an ellipse whose right is not beyond its left, so reversed corners are put in
  // order first: 30..10 becomes 10..30.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int64_t x0 = DeviceX(*dc, left), y0 = DeviceY(*dc, top), x1 = DeviceX(*dc, right), y1 = DeviceY(*dc, bottom);
  if (dc->heldBack && dc->heldBack->Ellipse(x0, y0, x1, y1, dc->penPixel, dc->brushPixel)) return TRUE;
  platform::gdi::LandHeldBack(*dc, Then::WriteDirectly);
  platform::raster::Ellipse(*dc->target, x0, y0, x1, y1, dc->penPixel, dc->brushPixel);
  return TRUE;
}
