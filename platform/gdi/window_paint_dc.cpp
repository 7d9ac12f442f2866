// A window's paint: the device context BeginPaint hands out paints on what the window shows, and
// what it draws counts as a change of that image.
#include <algorithm>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_records.h"
#include "platform/win32/messages.h"
#include "platform/win32/pixel_runs.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_record.h"

namespace platform {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

}  // namespace

std::uint64_t ShownImageVersion(HWND hWnd) {
  const WindowRecord* record = UiRecord(hWnd);
  if (!record) return 0;
  // A paint under way counts each of its drawing calls at once.
  const gdi::DcRecord* painting = record->paintDc ? gdi::FindDc(record->paintDc) : nullptr;
  return record->shownVersion + (painting ? painting->draws : 0);
}

bool ShownImagePainting(HWND hWnd) {
  const WindowRecord* record = UiRecord(hWnd);
  return record && record->paintDc;
}

LRESULT EraseBackground(HWND hWnd, HDC hdc) {
  WindowRecord* record = UiRecord(hWnd);
  Bitmap* target = BitmapOfDC(hdc);
  if (!record || !target) return FALSE;
  RECT whole{0, 0, target->width, target->height};
  RECT area = target == &record->shown ? Intersect(record->eraseRect, whole) : whole;
  std::uint32_t pixel = PixelFromColor(record->background);
  if (gdi::DcRecord* dc = gdi::FindDc(hdc)) ++dc->draws;
  for (int y = area.top; y < area.bottom; ++y)
    FillPixels(&target->At(area.left, y), std::size_t(std::max(0, int(area.right - area.left))), pixel);
  return TRUE;
}

}  // namespace platform

using platform::WindowRecord;

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  WindowRecord* record = platform::UiRecord(hWnd);
  if (!record || !lpPaint) return nullptr;
  *lpPaint = PAINTSTRUCT{nullptr, FALSE, record->invalid ? record->invalidRect : RECT{0, 0, 0, 0}};
  bool erase = record->invalid && record->erase;
  record->invalid = false;
  record->erase = false;
  record->shown.BeforeWrite();  // the device context draws on it from now on
  HDC hdc = platform::CreateBitmapDC(&record->shown);
  lpPaint->hdc = hdc;
  record->paintDc = hdc;
  if (platform::gdi::DcRecord* dc = platform::gdi::FindDc(hdc)) {
    dc->unseen = record->host->IsObscured();
    // A paint that only blits (a view showing its scene) leaves a lender's pixels where they are.
    dc->beforeWrite = [hWnd] {
      if (WindowRecord* painted = platform::UiRecord(hWnd)) platform::ReturnLentPixels(*painted);
    };
  }
  if (erase) {
    record->eraseRect = lpPaint->rcPaint;
    // fErase tells the painter that the background still needs erasing.
    lpPaint->fErase = SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  }
  return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  // A paint that drew nothing through its device context (a view that shows its scene by blits)
  // leaves the shown image as it was: nothing to put on the screen again.
  std::uint64_t draws = 0;
  bool toldUnseen = false;
  WindowRecord* record = platform::UiRecord(hWnd);
  if (lpPaint && lpPaint->hdc) {
    const platform::gdi::DcRecord* dc = platform::gdi::FindDc(lpPaint->hdc);
    draws = dc ? dc->draws : 0;
    toldUnseen = dc && dc->toldUnseen;
    if (record) {
      record->shownVersion += draws;
      if (record->paintDc == lpPaint->hdc) record->paintDc = nullptr;
    }
    platform::DeleteBitmapDC(lpPaint->hdc);
  }
  if (!record) return FALSE;
  const bool drawn = draws > 0;
  // A painter told that nothing could be seen may have left the image as it was.
  record->paintedUnseen = toldUnseen;
  if (drawn) platform::ShownImageChanged(hWnd);
  return TRUE;
}
