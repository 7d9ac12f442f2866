#pragma once
// The system's colours of the current palette, as the toolbar's pictures need them.

#include "platform/win32/types.h"

constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// The colour of a display element in the application's current palette; black for an index
// it does not know.
DWORD GetSysColor(int nIndex);
