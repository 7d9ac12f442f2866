#pragma once
// How the calculation worker pauses between its steps.

#include "platform/win32/sleep.h"

// Pauses for the given delay. A negative delay (a file may hold one) means no pause, yet the call
// still reaches Sleep(0), the point where a forced end of the worker takes effect.
inline void PauseWorker(int milliseconds) { Sleep(milliseconds < 0 ? 0 : DWORD(milliseconds)); }
