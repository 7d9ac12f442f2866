#pragma once
// What the display model (the primary surface) needs of the window system; internal to the platform.

#include <cstdint>

#include "platform/win32/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// The image of what the window's client area shows: client-sized where the host shows it, empty
// where it shows none (WindowHost::ShowsImage); null for an invalid handle. The caller may write
// it: each call counts as a change of the image's version.
Bitmap* ShownImage(HWND hWnd);
// The same, only to be read (the host's painting).
const Bitmap* ShownPixels(HWND hWnd);
// A paint's device context is drawing on the shown image (between BeginPaint and EndPaint): it
// may be written at any moment without a further hand-out.
bool ShownImagePainting(HWND hWnd);
// Changes whenever the shown image may have been written; 0 for an invalid handle.
std::uint64_t ShownImageVersion(HWND hWnd);
// The shown image changed: copy it to the screen again at the next chance.
void ShownImageChanged(HWND hWnd);
// Only these rectangles of the shown image (client coordinates) changed.
void ShownImageChanged(HWND hWnd, const RECT* changed, int count);

}  // namespace platform
