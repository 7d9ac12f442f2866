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
// Such a thread's pauses also keep a schedule, so that a loop of a short step and a pause runs at
// the pace its pauses ask for: a timed wake-up comes some tens of microseconds late, which would
// add up pause after pause. A pause that begins at most half its own length after the thread's
// previous pause was due to end is measured from that end instead of from the call: it ends that
// much sooner after the call, and never before its place on the schedule. A pause that begins
// later than that (after a long step, say) lasts its whole length from the call and starts the
// schedule again. N pauses of D ms in a row thus take N·D ms plus the lateness of the last
// wake-up, without waking early to wait awake.
//
// On any other thread (the user-interface thread, a plain std::thread) it just sleeps.
void Sleep(DWORD milliseconds);
