#pragma once
// What tests observe of the window system.

#include <functional>

#include "platform/win32/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// Windows created and not yet destroyed; a test that leaves one behind has leaked it.
int LiveWindowCountForTesting();
// Whether the window has a timer of this id set (and not killed since).
bool TimerIsSetForTesting(HWND hWnd, UINT_PTR id);
// While set, called on the user-interface thread before each WM_TIMER a timer sends, with its
// window and id: the timers of one period tick in one toolkit event, so this is how ticks are
// counted per window.
using TimerTickObserver = std::function<void(HWND hWnd, UINT_PTR id)>;
void SetTimerTickObserverForTesting(TimerTickObserver observer);
namespace detail {
TimerTickObserver& TimerTickTestObserver();  // empty in the program
}  // namespace detail

// While set, called on the user-interface thread each time a window's client puts its shown image
// on the screen at once, outside a paint of the toolkit (which a test sees as a paint event).
using FramePutObserver = std::function<void(HWND hWnd)>;
void SetFramePutObserverForTesting(FramePutObserver observer);
namespace detail {
FramePutObserver& FramePutTestObserver();  // empty in the program
}  // namespace detail

// While set (not null), the shown images of windows made or resized from now on live in memory,
// whatever their hosts provide.
void SetShownImageMemoryForTesting(PixelMemory* memory);
namespace detail {
PixelMemory*& ShownImageTestMemory();  // null in the program
}  // namespace detail

// The top-level window that holds the window (its frame included) takes this size, as when the
// user resizes it; its size now; and the smallest size its layout asks for.
void ResizeWindowFrameForTesting(HWND hWnd, int width, int height);
SIZE WindowFrameSizeForTesting(HWND hWnd);
SIZE WindowFrameMinimumSizeForTesting(HWND hWnd);
// The window's own frame (for a document window, its frame inside the MDI client) moves to (x, y)
// in its parent, as when the user drags it by its caption.
void MoveWindowFrameForTesting(HWND hWnd, int x, int y);
// What the window's client area puts on the screen, read back from the toolkit; empty for an
// invalid handle.
Bitmap GrabClientForTesting(HWND hWnd);

// The cursor last made current with SetCursor (null at first or after SetCursor(nullptr)).
HCURSOR CurrentCursorForTesting();
// The resource id a cursor was loaded from (the IDC_ value for a standard cursor); 0 for null.
UINT CursorIdForTesting(HCURSOR hCursor);
// The cursor's hot spot within its image.
POINT CursorHotSpotForTesting(HCURSOR hCursor);

}  // namespace platform
