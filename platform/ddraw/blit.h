#pragma once
// Copying a rectangle of one bitmap onto a rectangle of another, stretched by nearest pixel and
// clipped to the destination. Internal to the platform.

#include <cstdint>

#include "platform/gdi/bitmap.h"

namespace platform::ddraw {

// Rectangles are half-open, in 64 bits so that a screen position plus a size cannot overflow.
struct Area {
  std::int64_t left, top, right, bottom;
  std::int64_t Width() const { return right - left; }
  std::int64_t Height() const { return bottom - top; }
};

// `from` must be non-empty and inside `source`; `to` must be non-empty and may reach outside
// `target`. The source and target may be the same bitmap.
void StretchCopy(const Bitmap& source, const Area& from, Bitmap& target, const Area& to);

}  // namespace platform::ddraw
