#pragma once
// Small ellipses stamped from the pixels of one drawing of their size and colours. A scene draws
// thousands of equal ellipses, one per cell: stamping a cell costs one short copy per row instead
// of working out and filling up to three runs, and the common case is inline, so that a loop over
// a landing's calls stamps each cell without a call.

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/raster.h"

namespace platform::raster {

// Copies a short run of pixels four at a time, the last four overlapping the ones before when the
// length is not a multiple of four: the runs of a cell's ellipse are a few pixels long, where a call
// of the C library's copy costs more than the copy.
[[gnu::always_inline]] inline void CopyRun(std::uint32_t* to, const std::uint32_t* from, std::int64_t count) {
  if (count < 4) {
    for (std::int64_t i = 0; i < count; ++i) to[i] = from[i];
    return;
  }
  for (std::int64_t i = 0; i + 4 < count; i += 4) std::memcpy(to + i, from + i, 4 * sizeof(std::uint32_t));
  std::memcpy(to + count - 4, from + count - 4, 4 * sizeof(std::uint32_t));
}

// The pixels of one ellipse size and pair of colours, row by row, as EllipseByRows draws them
// with the box at the origin.
class EllipseStamp {
 public:
  static constexpr std::int64_t kMaxPixels = std::int64_t(1) << 16;  // larger boxes are drawn row by row

  // The thread's stamp, made again unless it is already of this size and these colours (both
  // sides at least 1, the box at most kMaxPixels).
  static const EllipseStamp& For(std::int64_t width, std::int64_t height, std::uint32_t outline, std::uint32_t fill) {
    thread_local EllipseStamp last;
    if (last.m_width != width || last.m_height != height || last.m_outline != outline || last.m_fill != fill)
      last.Make(width, height, outline, fill);
    return last;
  }

  // Stamps the ellipse with its box's top-left corner at (left, top), clipped to the image.
  [[gnu::always_inline]] void Draw(Canvas image, std::int64_t left, std::int64_t top) const {
    if (left < 0 || top < 0 || left + m_width > image.width || top + m_height > image.height)
      return DrawClipped(image, left, top);
    std::uint32_t* line = image.Row(top) + std::size_t(left);
    for (const Row& row : m_rows) {
      CopyRun(line + row.from, m_pixels.data() + row.offset, row.length);
      line += image.stride;
    }
  }

 private:
  struct Row {
    int from = 0;              // first pixel of the row's run, from the box's left
    std::uint32_t offset = 0;  // where the run's pixels start in m_pixels
    int length = 0;            // 0: the row has no run
  };

  void Make(std::int64_t width, std::int64_t height, std::uint32_t outline, std::uint32_t fill);
  void DrawClipped(Canvas image, std::int64_t left, std::int64_t top) const;

  std::int64_t m_width = -1, m_height = -1;
  std::uint32_t m_outline = 0, m_fill = 0;
  std::vector<Row> m_rows;
  std::vector<std::uint32_t> m_pixels;
};

// Ellipse, with small boxes inside the image stamped inline.
[[gnu::always_inline]] inline void StampEllipse(Canvas image, std::int64_t left, std::int64_t top, std::int64_t right,
                                                std::int64_t bottom, std::uint32_t outline, std::uint32_t fill) {
  if (right <= left || bottom <= top) return;
  const std::int64_t width = right - left, height = bottom - top;
  // Off the image altogether: nothing to draw, and no need to know the shape.
  if (right <= 0 || bottom <= 0 || left >= image.width || top >= image.height) return;
  constexpr std::int64_t kMax = EllipseStamp::kMaxPixels;  // both sides at most kMax: the product fits
  if (width > kMax || height > kMax || width * height > kMax)
    return EllipseByRows(image, left, top, right, bottom, outline, fill);
  EllipseStamp::For(width, height, outline, fill).Draw(image, left, top);
}

}  // namespace platform::raster
