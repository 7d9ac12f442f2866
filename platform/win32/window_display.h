#pragma once
// What the display model (the primary surface) needs of the window system; internal to the platform.

#include <cstdint>
#include <memory>

#include "platform/win32/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// Something whose own pixels the shown image holds for a while: a surface that lands its frame
// straight into the window's image instead of landing it at home and copying it over. It is told
// before anything else writes the image, resizes it or destroys it, and takes its pixels back.
class ShownImageLender {
 public:
  virtual void TakeBack(const Bitmap& shown) = 0;

 protected:
  ~ShownImageLender() = default;
};

// The image of what the window's client area shows: client-sized where the host shows it, empty
// where it shows none (WindowHost::ShowsImage); null for an invalid handle. The caller may write
// it: each call counts as a change of the image's version. A lender whose pixels it holds takes
// them back first, unless it is the `writer` itself.
Bitmap* ShownImage(HWND hWnd, const ShownImageLender* writer = nullptr);
// From now on the shown image holds the lender's pixels (another lender's are given back first).
void LendToShownImage(HWND hWnd, const std::shared_ptr<ShownImageLender>& lender);
// The lender takes its pixels back now, if the image still holds them. False when the image
// cannot be reached from this thread.
bool ReclaimFromShownImage(HWND hWnd, const ShownImageLender* lender);
// The lender is going: the image no longer holds anything of its.
void ForgetShownImageLender(HWND hWnd, const ShownImageLender* lender);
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
