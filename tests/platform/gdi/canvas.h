#pragma once
// A small bitmap with a device context on it, and ways to read the painting back.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace gdi_test {

constexpr std::uint32_t kBackground = 0x00808080;

struct Canvas {
  platform::Bitmap image;
  HDC hdc;
  CDC* dc;

  explicit Canvas(int width = 40, int height = 32)
      : image(width, height, kBackground), hdc(platform::CreateBitmapDC(&image)), dc(CDC::FromHandle(hdc)) {}
  ~Canvas() { platform::DeleteBitmapDC(hdc); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Every pixel that is no longer the background, row by row.
  std::vector<std::pair<int, int>> Painted() const {
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y) != kBackground) points.push_back({x, y});
    return points;
  }

  // The pixels of x0..x0+w−1, y0..y0+h−1 as text, one line per row: '.' background, and the
  // character given for each colour.
  std::string Picture(int x0, int y0, int w, int h, const std::vector<std::pair<std::uint32_t, char>>& legend) const {
    std::string text;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        char c = image.At(x, y) == kBackground ? '.' : '?';
        for (auto [pixel, mark] : legend)
          if (image.At(x, y) == pixel) c = mark;
        text += c;
      }
      text += '\n';
    }
    return text;
  }
};

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool operator==(const Box&) const = default;
};

inline Box BoundsOf(const std::vector<std::pair<int, int>>& points) {
  if (points.empty()) return {};
  Box box{points[0].first, points[0].second, points[0].first, points[0].second};
  for (auto [x, y] : points) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

}  // namespace gdi_test
