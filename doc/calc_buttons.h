#pragma once
// The five calculation buttons of the main frame's toolbar (Random initialization, Start, Speed
// up, Slow down, Change color of cell), shown while at least one document is alive. The document
// switches them through the application's main window; with no main window nothing is sent.

#include "platform/win32/types.h"
#include "res/resource.h"

namespace calc_buttons {

// The buttons, in the toolbar's order; the main frame hides them until the first document exists.
inline constexpr UINT kButtons[] = {ID_RANDOM_INIT, ID_START, ID_SPEED_UP, ID_SLOW_DOWN, ID_CELL_COLOR};

void ShowAll();
void HideAll();

}  // namespace calc_buttons
