#pragma once
// Reading the .cur file format: an icon directory of type 2 whose first entry carries the hot spot,
// pointing at a device-independent bitmap of 1 bit per pixel followed by its transparency mask.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/types.h"

namespace platform {

struct CursorImage {
  int width = 0;
  int height = 0;
  POINT hotSpot{0, 0};
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row by row from the top; alpha 0 is transparent
};

// The cursor in the bytes, or false when they are not a monochrome .cur file.
bool ReadCursorFile(const unsigned char* data, std::size_t size, CursorImage* image);

}  // namespace platform
