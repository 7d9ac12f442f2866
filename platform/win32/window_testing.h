#pragma once
// What tests observe of the window system.

#include "platform/win32/types.h"

namespace platform {

// Windows created and not yet destroyed; a test that leaves one behind has leaked it.
int LiveWindowCountForTesting();
// Whether the window has a timer of this id set (and not killed since).
bool TimerIsSetForTesting(HWND hWnd, UINT_PTR id);

// The cursor last made current with SetCursor (null at first or after SetCursor(nullptr)).
HCURSOR CurrentCursorForTesting();
// The resource id a cursor was loaded from (the IDC_ value for a standard cursor); 0 for null.
UINT CursorIdForTesting(HCURSOR hCursor);
// The cursor's hot spot within its image.
POINT CursorHotSpotForTesting(HCURSOR hCursor);

}  // namespace platform
