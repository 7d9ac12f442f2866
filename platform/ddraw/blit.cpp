#include "platform/ddraw/blit.h"

#include <algorithm>

namespace platform::ddraw {

void StretchCopy(const Bitmap& source, const Area& from, Bitmap& target, const Area& to) {
  const std::int64_t x0 = std::max<std::int64_t>(to.left, 0), x1 = std::min<std::int64_t>(to.right, target.width);
  const std::int64_t y0 = std::max<std::int64_t>(to.top, 0), y1 = std::min<std::int64_t>(to.bottom, target.height);
  if (x0 >= x1 || y0 >= y1) return;
  // A copy onto itself reads from a snapshot, so that overlapping areas copy as a whole.
  Bitmap snapshot;
  if (&source == &target) snapshot = source;
  const Bitmap& src = &source == &target ? snapshot : source;
  const bool same_size = from.Width() == to.Width() && from.Height() == to.Height();
  for (std::int64_t y = y0; y < y1; ++y) {
    const std::int64_t sy = from.top + (y - to.top) * from.Height() / to.Height();
    const std::uint32_t* src_row = &src.pixels[std::size_t(sy) * std::size_t(src.width)];
    std::uint32_t* dst_row = &target.pixels[std::size_t(y) * std::size_t(target.width)];
    if (same_size) {
      std::copy(src_row + (from.left + x0 - to.left), src_row + (from.left + x1 - to.left), dst_row + x0);
      continue;
    }
    for (std::int64_t x = x0; x < x1; ++x) dst_row[x] = src_row[from.left + (x - to.left) * from.Width() / to.Width()];
  }
}

}  // namespace platform::ddraw
