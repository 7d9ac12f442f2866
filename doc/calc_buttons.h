#pragma once
// The five calculation buttons of the main frame's toolbar (Random initialization, Start, Speed
// up, Slow down, Change color of cell), shown while at least one document is alive. The document
// switches them through the application's main window; with no main window nothing is sent.

#include "platform/win32/types.h"

namespace calc_buttons {

inline constexpr int kCount = 5;
// The order in which the buttons are switched, as the program has always sent them.
extern const UINT kShowOrder[kCount];
extern const UINT kHideOrder[kCount];

void ShowAll();
void HideAll();

}  // namespace calc_buttons
