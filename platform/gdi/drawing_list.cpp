#include "platform/gdi/drawing_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace platform::gdi {
namespace {

// The rows a call may touch, half-open; a line's are both its ends'.
RowSpan RowsOf(bool line, std::int32_t y0, std::int32_t y1) {
  return line ? RowSpan{std::min(y0, y1), std::int64_t(std::max(y0, y1)) + 1} : RowSpan{y0, y1};
}

}  // namespace

bool DrawingList::Same(const Call& a, const Call& b) {
  static_assert(std::has_unique_object_representations_v<Call>, "calls are compared as bytes");
  return std::memcmp(&a, &b, sizeof(Call)) == 0;
}

bool DrawingList::Hold(const Call& call, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  for (std::int64_t v : {x0, y0, x1, y1})
    if (v < lo || v > hi) return false;
  Call& held = calls_.emplace_back(call);
  held.x0 = std::int32_t(x0);
  held.y0 = std::int32_t(y0);
  held.x1 = std::int32_t(x1);
  held.y1 = std::int32_t(y1);
  return true;
}

bool DrawingList::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                           std::uint32_t pixel) {
  if (right <= left || bottom <= top) return true;  // draws nothing
  return Hold({Call::Kind::Fill, pixel, 0, 0, 0, 0, 0}, left, top, right, bottom);
}

bool DrawingList::Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::uint32_t pixel) {
  if (x0 == x1 && y0 == y1) return true;
  return Hold({Call::Kind::Line, pixel, 0, 0, 0, 0, 0}, x0, y0, x1, y1);
}

bool DrawingList::Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                          std::uint32_t outline, std::uint32_t fill) {
  if (right <= left || bottom <= top) return true;
  return Hold({Call::Kind::Ellipse, outline, fill, 0, 0, 0, 0}, left, top, right, bottom);
}

void DrawingList::ForgetLanded() {
  landed_valid_ = false;
  written_ = {0, std::numeric_limits<std::int64_t>::max()};
}

RowSpan DrawingList::TakeWritten() { return std::exchange(written_, RowSpan{}); }

int DrawingList::BandShift(std::int64_t width) {
  const std::int64_t row_bytes = std::max<std::int64_t>(width, 1) * std::int64_t(sizeof(std::uint32_t));
  int shift = 0;
  while (shift < 16 && (row_bytes << (shift + 1)) <= kBandBytes) ++shift;
  return shift;
}

// Every rasteriser call draws the same pixels when its rows are moved up together with the
// image's, so a band is drawn as an image of its own with the calls moved up by its first row.
void DrawingList::Play(const Call& call, raster::Canvas band, std::int64_t first_row) {
  switch (call.kind) {
    case Call::Kind::Fill:
      raster::FillRect(band, call.x0, call.y0 - first_row, call.x1, call.y1 - first_row, call.pixel);
      break;
    case Call::Kind::Line:
      raster::Line(band, call.x0, call.y0 - first_row, call.x1, call.y1 - first_row, call.pixel);
      break;
    case Call::Kind::Ellipse:
      raster::Ellipse(band, call.x0, call.y0 - first_row, call.x1, call.y1 - first_row, call.pixel, call.fill);
      break;
  }
}

// A counting sort of the calls by band.
void DrawingList::SortByBand(Bands& bands, std::int64_t width, std::int64_t height) {
  const int shift = BandShift(width);
  const std::int64_t count = (height + (std::int64_t(1) << shift) - 1) >> shift;
  bands.width = width;
  bands.height = height;
  bands.starts.assign(std::size_t(count) + 1, 0);
  // The bands a call touches, first..last; false when it misses the image's rows.
  auto range = [&](const Call& call, std::int64_t& first, std::int64_t& last) {
    const RowSpan span = RowsOf(call.kind == Call::Kind::Line, call.y0, call.y1);
    const std::int64_t top = std::max<std::int64_t>(span.top, 0), bottom = std::min(span.bottom, height);
    if (top >= bottom) return false;
    first = top >> shift;
    last = (bottom - 1) >> shift;
    return true;
  };
  std::int64_t first = 0, last = 0;
  for (const Call& call : bands.calls)
    if (range(call, first, last))
      for (std::int64_t b = first; b <= last; ++b) ++bands.starts[std::size_t(b) + 1];
  for (std::size_t b = 1; b < bands.starts.size(); ++b) bands.starts[b] += bands.starts[b - 1];
  bands.in_band.resize(bands.starts.back());
  band_ends_.assign(bands.starts.begin(), bands.starts.end() - 1);
  for (std::size_t i = 0; i < bands.calls.size(); ++i)
    if (range(bands.calls[i], first, last))
      for (std::int64_t b = first; b <= last; ++b) bands.in_band[band_ends_[std::size_t(b)]++] = std::uint32_t(i);
}

bool DrawingList::SameInBand(std::size_t band) const {
  const std::uint32_t from = now_.starts[band], to = now_.starts[band + 1];
  const std::uint32_t landed_from = landed_.starts[band], landed_to = landed_.starts[band + 1];
  if (to - from != landed_to - landed_from) return false;
  for (std::uint32_t k = 0; k < to - from; ++k)
    if (!Same(now_.calls[now_.in_band[from + k]], landed_.calls[landed_.in_band[landed_from + k]])) return false;
  return true;
}

void DrawingList::PlayOnto(Bitmap& image) {
  const bool reuse = landed_valid_ && landed_.width == image.width && landed_.height == image.height;
  // The commonest frame of all: the very calls of the last one.
  if (reuse && calls_.size() == landed_.calls.size() &&
      (calls_.empty() || std::memcmp(calls_.data(), landed_.calls.data(), calls_.size() * sizeof(Call)) == 0)) {
    calls_.clear();
    return;
  }
  std::swap(now_.calls, calls_);
  calls_.clear();
  SortByBand(now_, image.width, image.height);
  const int shift = BandShift(image.width);
  const std::int64_t rows = std::int64_t(1) << shift;
  for (std::size_t b = 0; b + 1 < now_.starts.size(); ++b) {
    if (reuse && SameInBand(b)) continue;
    const std::int64_t first_row = std::int64_t(b) << shift, band_rows = std::min(rows, image.height - first_row);
    const raster::Canvas band(image.pixels.data() + std::size_t(first_row) * std::size_t(image.width), image.width,
                              band_rows);
    for (std::uint32_t k = now_.starts[b]; k < now_.starts[b + 1]; ++k) Play(now_.calls[now_.in_band[k]], band, first_row);
    written_ = written_.Empty() ? RowSpan{first_row, first_row + band_rows}
                                : RowSpan{std::min(written_.top, first_row), std::max(written_.bottom, first_row + band_rows)};
  }
  std::swap(now_, landed_);
  landed_valid_ = true;
}

}  // namespace platform::gdi
