#pragma once
// Device contexts that paint on a plain bitmap (platform/win32/bitmap.h).

#include "platform/win32/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// A device context painting on a bitmap, for the window system (paint DCs) and surfaces (GetDC).
// The bitmap must outlive the device context.
HDC CreateBitmapDC(Bitmap* target);
void DeleteBitmapDC(HDC hdc);
// The bitmap a device context paints on, or null for an invalid handle.
Bitmap* BitmapOfDC(HDC hdc);

}  // namespace platform
