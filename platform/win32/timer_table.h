#pragma once
// The shared timer table behind SetTimer/KillTimer, and the toolkit timers that drive it.
// Every entry carries a serial number that is never reused: the toolkit side names timers by it,
// so a late request about an old timer can never reach a new timer of the same window and id.

#include <cstdint>

#include "platform/win32/types.h"

namespace platform {

// Removes every timer of a window that is being destroyed.
void KillWindowTimers(HWND hWnd);
// A toolkit timer fired (user-interface thread): sends WM_TIMER if its entry still exists.
void TimerFired(std::uint64_t serial);
// Whether the window has a timer of this id set (and not killed since).
bool TimerIsSet(HWND hWnd, UINT_PTR id);

}  // namespace platform
