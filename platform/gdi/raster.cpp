#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/ellipse_stamp.h"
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

}  // namespace

void Ellipse(Canvas image, int64_t left, int64_t top, int64_t right, int64_t bottom, std::uint32_t outline,
             std::uint32_t fill) {
  StampEllipse(image, left, top, right, bottom, outline, fill);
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
