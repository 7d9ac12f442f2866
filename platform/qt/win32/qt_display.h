#pragma once
// Display changes: when Qt reports that a screen changed its geometry, or that a screen was added
// or removed, every DirectDraw surface is marked lost and every top-level window receives one
// WM_DISPLAYCHANGE (wParam the bits per pixel,
// lParam the primary screen's size, width in the low word), posted so that a burst of Qt's signals for one
// change makes one message. Qt reports no change of depth alone, so none is seen.

namespace platform::qt {

// Starts watching the screens; called when the first window is made.
void WatchDisplays();

}  // namespace platform::qt
