/*
 * Gives tests a way into state the window system keeps for itself. The queries forward to its own
 * functions, while the two setters assign through references returned by detail functions, so a
 * planted hook stays until it is assigned again.
 */
#include "platform/win32/window_testing.h"

#include <utility>

#include "platform/win32/cursor_backend.h"
#include "platform/win32/timer_table.h"
#include "platform/win32/window_record.h"

namespace platform {

int LiveWindowCountForTesting() { return LiveWindowCount(); }

void SetShownImageMemoryForTesting(PixelMemory* memory) { detail::ShownImageTestMemory() = memory; }
bool TimerIsSetForTesting(HWND hWnd, UINT_PTR id) { return TimerIsSet(hWnd, id); }
void SetTimerTickObserverForTesting(TimerTickObserver observer) {
  detail::TimerTickTestObserver() = std::move(observer);
}
HCURSOR CurrentCursorForTesting() { return CurrentCursor(); }
UINT CursorIdForTesting(HCURSOR hCursor) { return hCursor ? hCursor->id : 0; }
// Null gives (0, 0), which a cursor with its hot spot in the top-left corner gives too.
POINT CursorHotSpotForTesting(HCURSOR hCursor) { return hCursor ? hCursor->image.hotSpot : POINT{0, 0}; }

}  // namespace platform
