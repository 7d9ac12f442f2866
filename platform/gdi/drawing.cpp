// Drawing calls: logical coordinates to device pixels, then the rasteriser.
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_records.h"
#include "platform/gdi/raster.h"

namespace {

using platform::gdi::DcRecord;
using std::int64_t;

int64_t DeviceX(const DcRecord& dc, int64_t x) { return x - dc.origin.x; }
int64_t DeviceY(const DcRecord& dc, int64_t y) { return y - dc.origin.y; }

}  // namespace

namespace platform::gdi {

BOOL FillSolidRect(HDC hdc, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF color) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  dc->drawn = true;
  raster::FillRect(*dc->target, DeviceX(*dc, left), DeviceY(*dc, top), DeviceX(*dc, right), DeviceY(*dc, bottom),
                   PixelFromColor(color));
  return TRUE;
}

}  // namespace platform::gdi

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
  dc->origin = {x, y};
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->position;
  dc->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  dc->drawn = true;
  platform::raster::Line(*dc->target, DeviceX(*dc, dc->position.x), DeviceY(*dc, dc->position.y), DeviceX(*dc, x),
                         DeviceY(*dc, y), dc->penPixel);
  dc->position = {x, y};
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  if (!dc) return FALSE;
  dc->drawn = true;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  platform::raster::Ellipse(*dc->target, DeviceX(*dc, left), DeviceY(*dc, top), DeviceX(*dc, right),
                            DeviceY(*dc, bottom), dc->penPixel, dc->brushPixel);
  return TRUE;
}
