// Invalidation and painting. What a window shows is its shown image; WM_PAINT is how the program
// is asked to bring that image up to date. The host only ever copies the image to the screen.
#include <algorithm>

#include "platform/gdi/gdi_records.h"
#include "platform/gdi/pixel_runs.h"
#include "platform/win32/messages.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_record.h"

namespace platform {
namespace {

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

WindowRecord* UiRecord(HWND hWnd) { return Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr; }

// One WM_PAINT per invalidation, however many InvalidateRect calls come before it is delivered.
void DeliverPaint(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  if (!record) return;
  record->paintPosted = false;
  // An invisible window is painted when it is shown (HostShown invalidates it again).
  if (record->invalid && record->host->IsVisible()) SendMessage(hWnd, WM_PAINT, 0, 0);
}

void AskForPaint(WindowRecord& record) {
  if (record.paintPosted) return;
  record.paintPosted = true;
  HWND hWnd = record.handle;
  Win32Toolkit().PostToUiThread([hWnd] { DeliverPaint(hWnd); });
}

// The image keeps what it showed where the old and new sizes overlap; new parts show the background.
void ResizeShownImage(WindowRecord& record, SIZE size) {
  Bitmap& old = record.shown;
  if (old.width == size.cx && old.height == size.cy) return;
  ++record.shownVersion;
  Bitmap resized(size.cx, size.cy, PixelFromColor(record.background));
  for (int y = 0; y < std::min(old.height, resized.height); ++y)
    std::copy_n(&old.At(0, y), std::min(old.width, resized.width), &resized.At(0, y));
  record.shown = std::move(resized);
}

void SendSizeIfChanged(WindowRecord& record) {
  RECT client = ClientRectOf(record);
  UINT type = record.host->SizeType();
  SIZE size{client.right, client.bottom};
  if (record.sizeSent && record.sizeType == type && record.size.cx == size.cx && record.size.cy == size.cy) return;
  record.sizeSent = true;
  record.sizeType = type;
  record.size = size;
  SendMessage(record.handle, WM_SIZE, type, MAKELPARAM(WORD(size.cx), WORD(size.cy)));
}

}  // namespace

void HostResized(HWND hWnd) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record) return;
  if (record->host->ShowsImage()) ResizeShownImage(*record, record->host->ClientSize());
  SendSizeIfChanged(*record);
  InvalidateRect(hWnd, nullptr, TRUE);
}

void HostStateChanged(HWND hWnd) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record) return;
  SendSizeIfChanged(*record);
  InvalidateRect(hWnd, nullptr, TRUE);
}

void HostShown(HWND hWnd) { InvalidateRect(hWnd, nullptr, TRUE); }

void HostCloseRequested(HWND hWnd) { SendMessage(hWnd, WM_CLOSE, 0, 0); }

void HostExposed(HWND hWnd) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record || !record->paintedUnseen) return;
  record->paintedUnseen = false;
  InvalidateRect(hWnd, nullptr, FALSE);  // painted later, from the event loop
}

Bitmap* ShownImage(HWND hWnd) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record) return nullptr;
  ++record->shownVersion;
  return &record->shown;
}

const Bitmap* ShownPixels(HWND hWnd) {
  const WindowRecord* record = UiRecord(hWnd);
  return record ? &record->shown : nullptr;
}

std::uint64_t ShownImageVersion(HWND hWnd) {
  const WindowRecord* record = UiRecord(hWnd);
  if (!record) return 0;
  // A paint under way counts each of its drawing calls at once.
  const gdi::DcRecord* painting = record->paintDc ? gdi::FindDc(record->paintDc) : nullptr;
  return record->shownVersion + (painting ? painting->draws : 0);
}

void ShownImageChanged(HWND hWnd) {
  if (WindowRecord* record = UiRecord(hWnd)) record->host->ShownImageChanged();
}

void ShownImageChanged(HWND hWnd, const RECT* changed, int count) {
  if (WindowRecord* record = UiRecord(hWnd)) record->host->ShownImageChanged(changed, count);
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

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  WindowRecord* record = platform::UiRecord(hWnd);
  if (!record) return FALSE;
  RECT client = platform::ClientRectOf(*record);
  RECT area = lpRect ? platform::Intersect(*lpRect, client) : client;
  if (platform::IsEmpty(area)) return TRUE;  // nothing of the client area to paint
  record->invalidRect = record->invalid ? platform::Union(record->invalidRect, area) : area;
  record->invalid = true;
  record->erase = record->erase || bErase;
  platform::AskForPaint(*record);
  return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
  WindowRecord* record = platform::UiRecord(hWnd);
  if (!record) return FALSE;
  if (record->invalid && record->host->IsVisible()) SendMessage(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  WindowRecord* record = platform::UiRecord(hWnd);
  if (!record || !lpPaint) return nullptr;
  *lpPaint = PAINTSTRUCT{nullptr, FALSE, record->invalid ? record->invalidRect : RECT{0, 0, 0, 0}};
  bool erase = record->invalid && record->erase;
  record->invalid = false;
  record->erase = false;
  HDC hdc = platform::CreateBitmapDC(&record->shown);
  lpPaint->hdc = hdc;
  record->paintDc = hdc;
  if (platform::gdi::DcRecord* dc = platform::gdi::FindDc(hdc)) dc->unseen = record->host->IsObscured();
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
