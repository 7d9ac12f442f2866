#pragma once
// The window system's record of one window; internal to the platform's window files.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win32/bitmap.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_host.h"

namespace platform {

struct WindowRecord {
  HWND handle = nullptr;
  WNDPROC proc = nullptr;
  void* owner = nullptr;
  HWND parent = nullptr;
  UINT id = 0;
  DWORD style = 0;
  std::vector<HWND> children;  // in creation order
  std::unique_ptr<WindowHost> host;
  bool destroying = false;

  Bitmap shown;  // what the client area shows, as large as it; empty when the host shows none
  // Counts the chances that something wrote the shown image (each hand-out of it for writing, each
  // drawing call of a finished paint, each resize), so that a blit can tell that the image is still
  // what it left.
  std::uint64_t shownVersion = 0;
  // Whose pixels the shown image holds for now (see ShownImageLender), or null.
  std::shared_ptr<ShownImageLender> lender;
  HDC paintDc = nullptr;  // the paint device context between BeginPaint and EndPaint
  COLORREF background = RGB(255, 255, 255);

  // The last WM_SIZE sent, so that one change of size or state is reported once.
  bool sizeSent = false;
  UINT sizeType = 0;
  SIZE size{0, 0};

  // Invalidation: the bounding rectangle of what needs painting, whether it asked for erasing,
  // and whether a WM_PAINT has been asked for and not yet delivered.
  bool invalid = false;
  bool erase = false;
  RECT invalidRect{0, 0, 0, 0};
  bool paintPosted = false;
  RECT eraseRect{0, 0, 0, 0};  // what WM_ERASEBKGND's default handling fills, during BeginPaint
  // The last paint was told that the window could not be seen, so what it shows may be out of
  // date: it is invalidated when it comes into view.
  bool paintedUnseen = false;
};

// The lender, if any, takes its pixels back from the shown image: before anything but the lender
// writes, resizes or frees it.
void ReturnLentPixels(WindowRecord& record);
// Where the window's shown image lives (WindowHost::ShownImageMemory).
PixelMemory* ShownImageMemoryOf(const WindowRecord& record);
// The record of a live window, or null. User-interface thread only.
WindowRecord* FindWindowRecord(HWND hWnd);
// Windows created and not yet destroyed.
int LiveWindowCount();
// The same on the user-interface thread; null on any other.
WindowRecord* UiRecord(HWND hWnd);
// The client rectangle as the program sees it: 0 × 0 while minimised.
RECT ClientRectOf(const WindowRecord& record);
// The default erasing: fills with the window's background what the paint being begun covers (all
// of the device context's image when that is not the window's own). FALSE for an invalid handle.
LRESULT EraseBackground(HWND hWnd, HDC hdc);

}  // namespace platform
