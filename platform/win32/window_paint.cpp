// Invalidation and painting. What a window shows is its shown image; WM_PAINT is how the program
// is asked to bring that image up to date. The host only ever copies the image to the screen.
#include <algorithm>

#include "platform/win32/messages.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_record.h"
#include "platform/win32/window_testing.h"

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
// The old image is only read, and its memory waits for its readers as it is given back.
void ResizeShownImage(WindowRecord& record, SIZE size) {
  Bitmap& old = record.shown;
  if (old.width == size.cx && old.height == size.cy) return;
  ReturnLentPixels(record);
  ++record.shownVersion;
  Bitmap resized(size.cx, size.cy, PixelFromColor(record.background), ShownImageMemoryOf(record));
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

PixelMemory*& detail::ShownImageTestMemory() {
  static PixelMemory* memory = nullptr;
  return memory;
}

PixelMemory* ShownImageMemoryOf(const WindowRecord& record) {
  PixelMemory* test = detail::ShownImageTestMemory();
  return test ? test : record.host->ShownImageMemory();
}

WindowRecord* UiRecord(HWND hWnd) { return Win32Toolkit().OnUiThread() ? FindWindowRecord(hWnd) : nullptr; }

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

void HostExposed(HWND hWnd, const RECT& uncovered) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record) return;
  // Painted later, from the event loop. A painter told that nothing could be seen may have left
  // all of it as it was; elsewhere the part that came into view is painted as things are now,
  // which may differ from what it showed when it was covered.
  if (record->paintedUnseen) {
    record->paintedUnseen = false;
    InvalidateRect(hWnd, nullptr, FALSE);
  } else if (!IsEmpty(uncovered)) {
    InvalidateRect(hWnd, &uncovered, FALSE);
  }
}

void ReturnLentPixels(WindowRecord& record) {
  if (const std::shared_ptr<ShownImageLender> lender = std::move(record.lender)) lender->TakeBack(record.shown);
}

Bitmap* ShownImage(HWND hWnd, const ShownImageLender* writer) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record) return nullptr;
  if (!writer || record->lender.get() != writer) ReturnLentPixels(*record);
  ++record->shownVersion;
  record->shown.BeforeWrite();
  return &record->shown;
}

void LendToShownImage(HWND hWnd, const std::shared_ptr<ShownImageLender>& lender) {
  WindowRecord* record = UiRecord(hWnd);
  if (!record || record->lender == lender) return;
  ReturnLentPixels(*record);
  record->lender = lender;
}

bool ReclaimFromShownImage(HWND hWnd, const ShownImageLender* lender) {
  if (!Win32Toolkit().OnUiThread()) return false;
  WindowRecord* record = FindWindowRecord(hWnd);
  if (record && lender && record->lender.get() == lender) ReturnLentPixels(*record);
  return true;
}

void ForgetShownImageLender(HWND hWnd, const ShownImageLender* lender) {
  WindowRecord* record = UiRecord(hWnd);
  if (record && lender && record->lender.get() == lender) record->lender.reset();
}

const Bitmap* ShownPixels(HWND hWnd) {
  const WindowRecord* record = UiRecord(hWnd);
  return record ? &record->shown : nullptr;
}

void ShownImageChanged(HWND hWnd) {
  if (WindowRecord* record = UiRecord(hWnd)) record->host->ShownImageChanged();
}

void ShownImageChanged(HWND hWnd, const RECT* changed, int count) {
  if (WindowRecord* record = UiRecord(hWnd)) record->host->ShownImageChanged(changed, count);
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
