#include "platform/ddraw/blit.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/win32/pixel_runs.h"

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
      CopyPixels(dst_row + x0, src_row + (from.left + x0 - to.left), std::size_t(x1 - x0));
      continue;
    }
    for (std::int64_t x = x0; x < x1; ++x) dst_row[x] = src_row[from.left + (x - to.left) * from.Width() / to.Width()];
  }
}

namespace {

// Bands whose gap is at most this many rows are told as one: a few more pixels to put on the
// screen cost less than another rectangle.
constexpr std::int64_t kMergedGapRows = 16;

// Rows y_from..y_to−1, columns x_from..x_to−1.
void AddChangedRows(Damage& damage, std::int64_t y_from, std::int64_t y_to, std::int64_t x_from, std::int64_t x_to) {
  if (damage.count > 0) {
    Area& last = damage.bands[damage.count - 1];
    if (y_from - last.bottom <= kMergedGapRows || damage.count == Damage::kMaxBands) {
      last.left = std::min(last.left, x_from);
      last.right = std::max(last.right, x_to);
      last.top = std::min(last.top, y_from);  // rows of parts out of order widen the band
      last.bottom = std::max(last.bottom, y_to);
      return;
    }
  }
  damage.bands[damage.count++] = Area{x_from, y_from, x_to, y_to};
}

Area Joined(const Area& a, const Area& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::int64_t Size(const Area& a) { return a.Width() * a.Height(); }

}  // namespace

void ChangedAreas::Add(const Area& area) {
  // Parts come band by band, top to bottom, so a part's neighbours are among the last areas.
  constexpr std::size_t kLookBack = 32;
  constexpr std::int64_t kGap = 16;
  std::vector<Area>& areas = m_damage.areas;
  for (std::size_t k = areas.size(); k > 0 && areas.size() - k < kLookBack; --k) {
    Area& near = areas[k - 1];
    if (area.left <= near.right + kGap && near.left <= area.right + kGap && area.top <= near.bottom + kGap &&
        near.top <= area.bottom + kGap) {
      near = Joined(near, area);
      return;
    }
  }
  if (areas.size() < PartsDamage::kMost) {
    areas.push_back(area);
    return;
  }
  // Full: joined to the area it grows least.
  std::size_t best = 0;
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const std::int64_t growth = Size(Joined(areas[k], area)) - Size(areas[k]);
    if (growth < least) least = growth, best = k;
  }
  areas[best] = Joined(areas[best], area);
}

PartsDamage ChangedAreas::Finish() {
  PartsDamage damage = std::move(m_damage);
  m_damage = {};
  // Each rectangle costs the toolkit about as much as copying this many pixels more: when the
  // rectangles waste less than that, one that holds them all is cheaper.
  constexpr std::int64_t kPixelsPerRectangle = 16384;
  if (damage.areas.size() > 1) {
    Area all = damage.areas.front();
    std::int64_t covered = 0;
    for (const Area& area : damage.areas) {
      all = Joined(all, area);
      covered += Size(area);
    }
    if (Size(all) - covered < kPixelsPerRectangle * std::int64_t(damage.areas.size() - 1)) damage.areas.assign(1, all);
  }
  return damage;
}

namespace {

void CompareAndCopy(const Bitmap& source, const Area& from, Bitmap& target, const Area& to, Damage& damage) {
  const std::int64_t x0 = std::max<std::int64_t>(to.left, 0), x1 = std::min<std::int64_t>(to.right, target.width);
  const std::int64_t y0 = std::max<std::int64_t>(to.top, 0), y1 = std::min<std::int64_t>(to.bottom, target.height);
  if (x0 >= x1 || y0 >= y1) return;
  const std::size_t width = std::size_t(x1 - x0);
  for (std::int64_t y = y0; y < y1; ++y) {
    const std::int64_t sy = from.top + (y - to.top);
    const std::uint32_t* src = &source.pixels[std::size_t(sy) * std::size_t(source.width)] + (from.left + x0 - to.left);
    std::uint32_t* dst = &target.pixels[std::size_t(y) * std::size_t(target.width)] + x0;
    if (std::memcmp(src, dst, width * sizeof(std::uint32_t)) == 0) continue;
    std::size_t first = 0, last = width;  // the changed pixels are first..last−1
    while (src[first] == dst[first]) ++first;
    while (src[last - 1] == dst[last - 1]) --last;
    CopyPixels(dst + first, src + first, last - first);
    AddChangedRows(damage, y, y + 1, x0 + std::int64_t(first), x0 + std::int64_t(last));
  }
}

}  // namespace

Damage CopyChanges(const Bitmap& source, const Area& from, Bitmap& target, const Area& to) {
  Damage damage;
  CompareAndCopy(source, from, target, to, damage);
  return damage;
}

PartsDamage CopyParts(const Bitmap& source, const Area& from, Bitmap& target, const Area& to,
                      const std::vector<gdi::PixelRect>& parts) {
  PartsCopy copy(source, from, target, to);
  for (const gdi::PixelRect& written : parts) copy.Copy(written);
  return copy.Finish();
}

void PartsCopy::Copy(const gdi::PixelRect& written) {
  const Area& from = m_from;
  const Area& to = m_to;
  // The part within `from`, then where it lands, clipped to the target.
  const std::int64_t left = std::max(written.left, from.left), right = std::min(written.right, from.right);
  const std::int64_t top = std::max(written.top, from.top), bottom = std::min(written.bottom, from.bottom);
  const std::int64_t x0 = std::max<std::int64_t>(to.left + (left - from.left), 0);
  const std::int64_t x1 = std::min<std::int64_t>(to.left + (right - from.left), m_target.width);
  const std::int64_t y0 = std::max<std::int64_t>(to.top + (top - from.top), 0);
  const std::int64_t y1 = std::min<std::int64_t>(to.top + (bottom - from.top), m_target.height);
  if (x0 >= x1 || y0 >= y1) return;
  for (std::int64_t y = y0; y < y1; ++y) {
    const std::int64_t sy = from.top + (y - to.top);
    CopyPixels(&m_target.pixels[std::size_t(y) * std::size_t(m_target.width) + std::size_t(x0)],
               &m_source.pixels[std::size_t(sy) * std::size_t(m_source.width) + std::size_t(from.left + x0 - to.left)],
               std::size_t(x1 - x0));
  }
  m_changed.Add(Area{x0, y0, x1, y1});
}

}  // namespace platform::ddraw
