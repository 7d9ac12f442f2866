#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/win32/pixel_runs.h"

namespace platform::raster {
namespace {

using std::int64_t;

// One horizontal run x_from..x_to (inclusive) of row y, clipped.
void Span(Canvas image, int64_t y, int64_t x_from, int64_t x_to, std::uint32_t pixel) {
  if (y < 0 || y >= image.height) return;
  x_from = std::max<int64_t>(x_from, 0);
  x_to = std::min<int64_t>(x_to, image.width - 1);
  if (x_from > x_to) return;
  std::uint32_t* row = image.Row(y);
  FillPixels(row + x_from, std::size_t(x_to - x_from + 1), pixel);
}

// Ellipses are built from the odd-sized ellipse of (2·ax + 1) × (2·ay + 1) pixels, whose centre
// row and column are doubled for even sizes. Pixel offset (i, j) from its centre belongs to it when
// (2i / A)² + (2j / B)² <= 1 with A = 2·ax + 1 and B = 2·ay + 1, so that the extreme rows and
// columns always reach the box. HalfSpan is the largest such i for a row offset j (0 <= j <= ay).
int64_t HalfSpan(int64_t ax, int64_t ay, int64_t j) {
  const int64_t a = 2 * ax + 1;
  const int64_t b = 2 * ay + 1;
  const double ratio = double(2 * j) / double(b);
  int64_t k = int64_t(double(a) / 2.0 * std::sqrt(std::max(0.0, 1.0 - ratio * ratio)));
  k = std::clamp<int64_t>(k, 0, ax);
  // Exact integer correction of the rounding: in 64 bits for boxes up to 2^15 pixels (every cell),
  // in 128 bits up to 2^31; beyond that the floating-point value stands.
  auto correct = [&](auto zero) {
    using Wide = decltype(zero);
    const Wide rhs = Wide(a) * a * b * b - Wide(2 * j) * (2 * j) * a * a;
    auto inside = [&](int64_t i) { return Wide(2 * i) * (2 * i) * b * b <= rhs; };
    while (k < ax && inside(k + 1)) ++k;
    while (k > 0 && !inside(k)) --k;
  };
  if (a < (int64_t(1) << 15) && b < (int64_t(1) << 15))
    correct(int64_t(0));
  else if (a < (int64_t(1) << 31) && b < (int64_t(1) << 31))
    correct(__int128(0));
  return k;
}

// The half spans of every row offset 0..ay of one ellipse size. A scene draws thousands of
// ellipses of the same size, so the rows are worked out once per size, not once per ellipse.
class HalfSpanRows {
 public:
  int64_t At(int64_t j) const { return m_cached ? m_rows[std::size_t(j)] : HalfSpan(m_ax, m_ay, j); }

  static const HalfSpanRows& For(int64_t ax, int64_t ay) {
    thread_local HalfSpanRows last;
    if (last.m_ax != ax || last.m_ay != ay) last.Fill(ax, ay);
    return last;
  }

 private:
  static constexpr int64_t kMaxCachedRows = 4096;  // larger ellipses compute each row directly

  void Fill(int64_t ax, int64_t ay) {
    m_ax = ax;
    m_ay = ay;
    m_cached = ay < kMaxCachedRows;
    m_rows.clear();
    if (m_cached)
      for (int64_t j = 0; j <= ay; ++j) m_rows.push_back(HalfSpan(ax, ay, j));
  }

  int64_t m_ax = -1, m_ay = -1;
  bool m_cached = false;
  std::vector<int64_t> m_rows;
};

// Copies a short run of pixels four at a time, the last four overlapping the ones before when the
// length is not a multiple of four: the runs of a cell's ellipse are a few pixels long, where a call
// of the C library's copy costs more than the copy.
[[gnu::always_inline]] inline void CopyRun(std::uint32_t* to, const std::uint32_t* from, int64_t count) {
  if (count < 4) {
    for (int64_t i = 0; i < count; ++i) to[i] = from[i];
    return;
  }
  for (int64_t i = 0; i + 4 < count; i += 4) std::memcpy(to + i, from + i, 4 * sizeof(std::uint32_t));
  std::memcpy(to + count - 4, from + count - 4, 4 * sizeof(std::uint32_t));
}

// The pixels of one ellipse size and pair of colours, row by row, as EllipseByRows draws them
// with the box at the origin: a scene draws thousands of equal ellipses, and stamping these rows
// costs one short copy per row instead of working out and filling up to three runs.
class EllipseStamp {
 public:
  static constexpr int64_t kMaxPixels = int64_t(1) << 16;  // larger boxes are drawn row by row

  struct Row {
    int from = 0;              // first pixel of the row's run, from the box's left
    std::uint32_t offset = 0;  // where the run's pixels start in m_pixels
    int length = 0;            // 0: the row has no run
  };

  static const EllipseStamp& For(int64_t width, int64_t height, std::uint32_t outline, std::uint32_t fill) {
    thread_local EllipseStamp last;
    if (last.m_width != width || last.m_height != height || last.m_outline != outline || last.m_fill != fill)
      last.Make(width, height, outline, fill);
    return last;
  }

  void Draw(Canvas image, int64_t left, int64_t top) const {
    const int64_t y_from = std::max<int64_t>(top, 0), y_to = std::min<int64_t>(top + m_height, image.height);
    const std::size_t stride = image.stride;
    if (left >= 0 && left + m_width <= image.width) {  // every row whole: no clipping across
      std::uint32_t* line = image.Row(y_from) + std::size_t(left);
      for (int64_t y = y_from; y < y_to; ++y, line += stride) {
        const Row& row = m_rows[std::size_t(y - top)];
        CopyRun(line + row.from, m_pixels.data() + row.offset, row.length);
      }
      return;
    }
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

 private:
  void Make(int64_t width, int64_t height, std::uint32_t outline, std::uint32_t fill) {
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

  int64_t m_width = -1, m_height = -1;
  std::uint32_t m_outline = 0, m_fill = 0;
  std::vector<Row> m_rows;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace

void Ellipse(Canvas image, int64_t left, int64_t top, int64_t right, int64_t bottom, std::uint32_t outline,
             std::uint32_t fill) {
  if (right <= left || bottom <= top) return;
  const int64_t width = right - left, height = bottom - top;
  // Off the image altogether: nothing to draw, and no need to know the shape.
  if (right <= 0 || bottom <= 0 || left >= image.width || top >= image.height) return;
  constexpr int64_t kMax = EllipseStamp::kMaxPixels;  // both sides at most kMax: the product fits
  if (width > kMax || height > kMax || width * height > kMax)
    return EllipseByRows(image, left, top, right, bottom, outline, fill);
  EllipseStamp::For(width, height, outline, fill).Draw(image, left, top);
}

void FillRect(Canvas image, int64_t left, int64_t top, int64_t right, int64_t bottom, std::uint32_t pixel) {
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, image.height);
  for (int64_t y = top; y < bottom; ++y) Span(image, y, left, right - 1, pixel);
}

void Line(Canvas image, int64_t x0, int64_t y0, int64_t x1, int64_t y1, std::uint32_t pixel) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  if (dy == 0) {
    if (dx > 0)
      Span(image, y0, x0, x1 - 1, pixel);
    else
      Span(image, y0, x1 + 1, x0, pixel);
    return;
  }
  if (dx == 0) {  // vertical: the commonest line after horizontal ones (grid lines)
    if (x0 < 0 || x0 >= image.width) return;
    const int64_t from = std::max<int64_t>(dy > 0 ? y0 : y1 + 1, 0);
    const int64_t to = std::min<int64_t>(dy > 0 ? y1 - 1 : y0, image.height - 1);
    for (int64_t y = from; y <= to; ++y) image.Row(y)[x0] = pixel;
    return;
  }
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Walk the longer axis as "u" and the shorter as "v"; (u, v) maps back to (x, y) below.
  const int64_t u0 = x_major ? x0 : y0, v0 = x_major ? y0 : x0;
  const int64_t du = x_major ? dx : dy, dv = x_major ? dy : dx;
  const int64_t su = du < 0 ? -1 : 1, sv = dv < 0 ? -1 : 1;
  const int64_t n = du * su, m = dv * sv;  // n >= m >= 0, n > 0
  const int64_t u_limit = x_major ? image.width : image.height;
  // Steps i in 0..n−1 put u = u0 + su·i; keep those with 0 <= u < u_limit.
  int64_t i_lo = 0, i_hi = n - 1;
  if (su > 0) {
    i_lo = std::max(i_lo, -u0);
    i_hi = std::min(i_hi, u_limit - 1 - u0);
  } else {
    i_lo = std::max(i_lo, u0 - (u_limit - 1));
    i_hi = std::min(i_hi, u0);
  }
  for (int64_t i = i_lo; i <= i_hi; ++i) {
    const int64_t u = u0 + su * i;
    const int64_t v = v0 + sv * (int64_t)(((__int128)2 * i * m + n) / ((__int128)2 * n));
    const int64_t x = x_major ? u : v, y = x_major ? v : u;
    if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.Row(y)[x] = pixel;
  }
}

void EllipseByRows(Canvas image, int64_t left, int64_t top, int64_t right, int64_t bottom, std::uint32_t outline,
                   std::uint32_t fill) {
  if (right <= left || bottom <= top) return;
  const int64_t ax = (right - left - 1) / 2, ay = (bottom - top - 1) / 2;
  const int64_t cx_left = left + ax, cx_right = right - 1 - ax;  // equal for odd widths
  const int64_t cy_top = top + ay, cy_bottom = bottom - 1 - ay;  // equal for odd heights
  struct Run {
    bool empty;
    int64_t from, to;
  };
  const HalfSpanRows& half_spans = HalfSpanRows::For(ax, ay);
  auto run_of_row = [&](int64_t y) -> Run {
    if (y < top || y >= bottom) return {true, 0, 0};
    const int64_t j = std::max<int64_t>({cy_top - y, y - cy_bottom, 0});
    const int64_t k = half_spans.At(j);
    return {false, cx_left - k, cx_right + k};
  };
  const int64_t y_from = std::max<int64_t>(top, 0), y_to = std::min<int64_t>(bottom, image.height);
  if (y_from >= y_to) return;
  Run above = run_of_row(y_from - 1), run = run_of_row(y_from);
  for (int64_t y = y_from; y < y_to; ++y) {
    const Run below = run_of_row(y + 1);
    // Inside: not at the run's ends and with both vertical neighbours in the shape.
    const int64_t in_from = std::max({run.from + 1, above.from, below.from});
    const int64_t in_to = std::min({run.to - 1, above.to, below.to});
    if (above.empty || below.empty || in_from > in_to) {
      Span(image, y, run.from, run.to, outline);
    } else {
      Span(image, y, run.from, in_from - 1, outline);
      Span(image, y, in_from, in_to, fill);
      Span(image, y, in_to + 1, run.to, outline);
    }
    above = run;
    run = below;
  }
}

}  // namespace platform::raster
