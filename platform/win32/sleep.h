#pragma once
// Sleep: the one place where a worker pauses, and so the place where a request to end it
// (TerminateThread, thread.h) is noticed.

#include "platform/win32/types.h"

// Pauses the calling thread for `milliseconds` (INFINITE: until it is ended). On a thread
// started by _beginthreadex the pause ends early when TerminateThread asks the thread to end,
// and the thread is then unwound instead of returning; a request made before the call takes
// effect at once. Sleep(0) pauses for no time at all but is still such a point, so a loop that
// must not pause still lets itself be ended.
//
// Such a thread's timed pauses also keep a schedule (schedule_grid.h), so that a loop of a short
// step and a pause runs at the pace its pauses ask for, and so that threads pausing alike wake
// together. A pause of D ms ends on D's grid: at an instant that is a whole multiple of D ms on the
// monotonic clock, the same instants on every thread. The first pause, or one that begins later
// than half its own length after the thread's previous pause was due to end (after a long step,
// say), ends at the first such instant at least D ms after the call: up to one D later than D ms.
// A pause that begins sooner follows the previous one: it ends at the first such instant at least
// D ms after where the previous one was due to end, so it ends that much sooner after the call,
// and never before its place on the schedule. A timed wake-up comes some tens of microseconds late,
// which would otherwise add up pause after pause: N pauses of D ms in a row take N·D ms plus the
// lateness of the last wake-up, without waking early to wait awake.
//
// On any other thread (the user-interface thread, a plain std::thread) it just sleeps.
void Sleep(DWORD milliseconds);
