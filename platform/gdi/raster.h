#pragma once
// The rasteriser behind the device contexts: GDI's pixel rules on a bitmap's scan lines.
// Coordinates are device pixels held in 64 bits, so that any 32-bit logical value shifted by any
// 32-bit origin, or a 32-bit position plus a 32-bit extent, is exact; every write is clipped to
// the bitmap.

#include <cstdint>

#include "platform/gdi/bitmap.h"

namespace platform::raster {

// The pixels a drawing call lands on: a whole bitmap, or a part of it drawn on its own (with
// coordinates moved by the part's top-left corner), so that drawing stays in the cache.
struct Canvas {
  std::uint32_t* pixels;
  std::int64_t width, height;
  std::size_t stride;  // pixels from one row to the next

  Canvas(Bitmap& image)  // NOLINT: every whole bitmap is a canvas
      : pixels(image.pixels.data()), width(image.width), height(image.height), stride(std::size_t(image.width)) {}
  Canvas(std::uint32_t* first, std::int64_t w, std::int64_t h, std::size_t row_stride)
      : pixels(first), width(w), height(h), stride(row_stride) {}
  std::uint32_t* Row(std::int64_t y) const { return pixels + std::size_t(y) * stride; }
};

// The pixels left..right−1, top..bottom−1; nothing when right <= left or bottom <= top.
void FillRect(Canvas image, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              std::uint32_t pixel);

// A 1-pixel line from (x0, y0) towards (x1, y1), the end point excluded (Bresenham: at each step
// along the longer axis the pixel nearest the ideal line, halves rounded away from the start).
void Line(Canvas image, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::uint32_t pixel);

// The ellipse inside the pixels left..right−1, top..bottom−1 (the box must be ordered; empty boxes
// draw nothing). Its rows are symmetric about both centre lines and the widest row and column reach
// the box's sides. The pixels with a side neighbour outside the shape take the outline pixel, the
// others the fill pixel.
// Boxes of up to 2^16 pixels are stamped from the pixels of one drawing of that size and those
// colours, made once and kept while they stay the same; larger ones are drawn by EllipseByRows.
void Ellipse(Canvas image, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             std::uint32_t outline, std::uint32_t fill);
// The same ellipse worked out row by row on the image's visible rows: the reference that every
// stamp is made from.
void EllipseByRows(Canvas image, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   std::uint32_t outline, std::uint32_t fill);

}  // namespace platform::raster
