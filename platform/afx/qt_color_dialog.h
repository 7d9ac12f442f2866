#pragma once
// Qt side of the colour dialog.

#include "platform/win32/types.h"

namespace platform::qt {
// Runs the chooser from start with the sixteen custom colours (updated from the dialog when it
// closes). true with the chosen colour, false when the user cancelled.
bool RunColorDialog(COLORREF start, COLORREF* customColors, COLORREF& chosen);
}  // namespace platform::qt
