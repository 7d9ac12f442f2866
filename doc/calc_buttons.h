#pragma once
// The five calculation buttons of the main frame's toolbar (Random initialization, Start, Speed
// up, Slow down, Change color of cell), shown while at least one document is alive. The document
// switches them through the application's main window; with no main window nothing is sent.

namespace calc_buttons {

void ShowAll();
void HideAll();

}  // namespace calc_buttons
