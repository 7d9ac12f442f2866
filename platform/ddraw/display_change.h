#pragma once
// What the window system tells the DirectDraw stand-in; internal to the platform.

namespace platform::ddraw {

// The display changed (geometry or depth): every existing surface is lost until restored.
void MarkAllSurfacesLost();

}  // namespace platform::ddraw
