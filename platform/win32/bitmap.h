#pragma once
// A plain 32-bit image: what device contexts paint on, what surfaces hold and what a window shows.
// Pixels are 0x00RRGGBB (the display's format), row by row from the top; reading them back is
// how tests check painting.

#include <cstdint>
#include <vector>

#include "platform/win32/types.h"

namespace platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height entries

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0x00FFFFFF)
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(std::size_t(width) * std::size_t(height), fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The display's pixel value of a colour, and back.
constexpr std::uint32_t PixelFromColor(COLORREF c) {
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(std::uint32_t p) {
  return RGB(BYTE((p >> 16) & 0xFF), BYTE((p >> 8) & 0xFF), BYTE(p & 0xFF));
}

}  // namespace platform
