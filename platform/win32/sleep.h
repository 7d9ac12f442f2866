#pragma once
// Sleep: the one place where a worker pauses, and so the place where a request to end it
// (TerminateThread, thread.h) is noticed.

#include "platform/win32/types.h"

// Pauses the calling thread for `milliseconds` (INFINITE: until it is ended). On a thread
// started by _beginthreadex the pause ends early when TerminateThread asks the thread to end,
// and the thread is then unwound instead of returning; a request made before the call takes
// effect at once. Sleep(0) pauses for no time at all but is still such a point, so a loop that
// must not pause still lets itself be ended. On any other thread (the user-interface thread, a
// plain std::thread) it just sleeps.
void Sleep(DWORD milliseconds);
