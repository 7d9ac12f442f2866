#include "platform/gdi/ellipse_stamp.h"

#include <algorithm>

namespace platform::raster {

using std::int64_t;

void EllipseStamp::Make(int64_t width, int64_t height, std::uint32_t outline, std::uint32_t fill) {
  m_width = width;
  m_height = height;
  m_outline = outline;
  m_fill = fill;
  // Drawn once by the rasteriser on a box of its own, in colours that cannot be confused with
  // the untouched pixels (the pixels are 24-bit, so an unused top byte marks them).
  constexpr std::uint32_t kUntouched = 0xFF000000;
  Bitmap box(int(width), int(height), kUntouched);
  EllipseByRows(box, 0, 0, width, height, outline, fill);
  m_rows.assign(std::size_t(height), Row{});
  m_pixels.clear();
  for (int y = 0; y < box.height; ++y) {
    int x = 0;
    while (x < box.width && box.At(x, y) == kUntouched) ++x;
    int end = box.width;
    while (end > x && box.At(end - 1, y) == kUntouched) --end;
    Row& row = m_rows[std::size_t(y)];
    row.from = x;
    row.offset = std::uint32_t(m_pixels.size());
    row.length = end - x;
    m_pixels.insert(m_pixels.end(), &box.At(0, y) + x, &box.At(0, y) + end);
  }
}

void EllipseStamp::DrawClipped(Canvas image, int64_t left, int64_t top) const {
  const int64_t y_from = std::max<int64_t>(top, 0), y_to = std::min<int64_t>(top + m_height, image.height);
  for (int64_t y = y_from; y < y_to; ++y) {
    const Row& row = m_rows[std::size_t(y - top)];
    int64_t x_from = left + row.from, x_to = x_from + row.length;  // x_to excluded
    const std::uint32_t* source = m_pixels.data() + row.offset;
    if (x_from < 0) {
      source += -x_from;
      x_from = 0;
    }
    x_to = std::min<int64_t>(x_to, image.width);
    if (x_from < x_to) CopyRun(image.Row(y) + std::size_t(x_from), source, x_to - x_from);
  }
}

}  // namespace platform::raster
