#pragma once
// The cursor records behind HCURSOR, and the pointer's window that the hosts report.

#include "platform/win32/cursor_file.h"
#include "platform/win32/types.h"

// One loadable cursor; records live as long as the process, so a handle never dangles.
struct HCURSOR__ {
  UINT id = 0;            // the resource id, or the IDC_ value of a standard cursor
  bool standard = false;  // the toolkit's own arrow rather than an image
  platform::CursorImage image;
  unsigned version = 0;  // counts re-registrations, so the toolkit's copy can be renewed
};

namespace platform {

// The window the pointer is over, to which SetCursor applies; hosts report it before each
// WM_SETCURSOR and when the pointer leaves.
void SetPointerWindow(HWND hWnd);
void PointerLeft(HWND hWnd);
// The cursor last made current with SetCursor (null at first or after SetCursor(nullptr)).
HCURSOR CurrentCursor();

}  // namespace platform
