#include "platform/gdi/drawing_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/gdi/ellipse_stamp.h"

namespace platform::gdi {
namespace {

// Holds no pixel, and grows to just what is joined to it.
constexpr PixelRect kNothing{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};

// The pixels both hold (left >= right or top >= bottom when none).
PixelRect Common(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
bool NoPixels(const PixelRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Grows `into` to hold `part` as well.
inline void Join(PixelRect& into, const PixelRect& part) {
  into.left = std::min(into.left, part.left);
  into.top = std::min(into.top, part.top);
  into.right = std::max(into.right, part.right);
  into.bottom = std::max(into.bottom, part.bottom);
}

}  // namespace

void MergeParts(std::vector<PixelRect>& parts, std::size_t most) {
  most = std::max<std::size_t>(most, 1);
  if (parts.size() <= most) return;
  std::sort(parts.begin(), parts.end(), [](const PixelRect& a, const PixelRect& b) { return a.top < b.top; });
  // Consecutive runs of `group` parts each become one.
  const std::size_t group = (parts.size() + most - 1) / most;
  std::size_t kept = 0;
  for (std::size_t first = 0; first < parts.size(); first += group) {
    PixelRect merged = parts[first];
    for (std::size_t k = first + 1; k < std::min(parts.size(), first + group); ++k) Join(merged, parts[k]);
    parts[kept++] = merged;
  }
  parts.resize(kept);
}

bool DrawingList::Same(const Call& a, const Call& b) {
  static_assert(std::has_unique_object_representations_v<Call>, "calls are compared as bytes");
  return std::memcmp(&a, &b, sizeof(Call)) == 0;
}

// How many calls from the start are the same in both, a block at a time, then call by call.
std::size_t DrawingList::SameHead(const std::vector<Call>& a, const std::vector<Call>& b) {
  constexpr std::size_t kBlock = 64;
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t k = 0;
  while (k + kBlock <= most && std::memcmp(a.data() + k, b.data() + k, kBlock * sizeof(Call)) == 0) k += kBlock;
  while (k < most && Same(a[k], b[k])) ++k;
  return k;
}

// How many calls at the ends are the same in both, leaving the first `head` of each alone.
std::size_t DrawingList::SameTail(const std::vector<Call>& a, const std::vector<Call>& b, std::size_t head) {
  constexpr std::size_t kBlock = 64;
  const std::size_t most = std::min(a.size(), b.size()) - head;
  const Call* a_end = a.data() + a.size();
  const Call* b_end = b.data() + b.size();
  std::size_t k = 0;
  while (k + kBlock <= most && std::memcmp(a_end - k - kBlock, b_end - k - kBlock, kBlock * sizeof(Call)) == 0)
    k += kBlock;
  while (k < most && Same(a_end[-1 - std::ptrdiff_t(k)], b_end[-1 - std::ptrdiff_t(k)])) ++k;
  return k;
}

namespace {

// Set when the thread's spare storage has been destroyed, for drawing done after that as the
// thread ends; a flag without a destructor of its own stays readable until the thread is gone.
thread_local bool t_spareGone = false;

}  // namespace

std::vector<DrawingList::Call>* DrawingList::Spare() {
  struct Storage {
    std::vector<Call> calls;
    ~Storage() { t_spareGone = true; }
  };
  if (t_spareGone) return nullptr;
  thread_local Storage storage;
  return &storage.calls;
}

void DrawingList::Spend(std::vector<Call>& calls) {
  calls.clear();
  if (std::vector<Call>* spare = calls.capacity() > 0 ? Spare() : nullptr) *spare = std::exchange(calls, {});
}

void DrawingList::Grow() {
  if (std::vector<Call>* spare = m_calls.empty() ? Spare() : nullptr; spare && spare->capacity() > m_calls.capacity())
    std::swap(m_calls, *spare);
  if (m_calls.size() == m_calls.capacity()) m_calls.reserve(std::max<std::size_t>(1024, 2 * m_calls.size()));
}

void DrawingList::ForgetLanded() {
  m_landedValid = false;
  m_pairingsSkipped = 0;
  m_written.everything = true;
  m_written.parts.clear();
}

Written DrawingList::TakeWritten() { return std::exchange(m_written, Written{}); }

int DrawingList::BandShift(std::int64_t width) {
  const std::int64_t row_bytes = std::max<std::int64_t>(width, 1) * std::int64_t(sizeof(std::uint32_t));
  int shift = 0;
  while (shift < 16 && (row_bytes << (shift + 1)) <= kBandBytes) ++shift;
  // Every band lists again each call that reaches it, and a tall image's grid lines and clear reach
  // every band: a band of wide rows has a few more, as long as it still fits in the cache.
  while (shift < kLeastBandShift && (row_bytes << (shift + 1)) <= kMostBandBytes) ++shift;
  return shift;
}

// Every rasteriser call draws the same pixels when it is moved together with the image, so a part
// of the image is drawn as an image of its own with the calls moved by its top-left corner.
[[gnu::always_inline]] inline void DrawingList::Play(const Call& call, raster::Canvas part, std::int64_t left,
                                                     std::int64_t top) {
  const std::int64_t x0 = call.x0 - left, y0 = call.y0 - top, x1 = call.x1 - left, y1 = call.y1 - top;
  switch (call.kind) {
    case Call::Kind::Fill:
      raster::FillRect(part, x0, y0, x1, y1, call.pixel);
      break;
    case Call::Kind::Line:
      raster::Line(part, x0, y0, x1, y1, call.pixel);
      break;
    case Call::Kind::Ellipse:
      raster::StampEllipse(part, x0, y0, x1, y1, call.pixel, call.fill);
      break;
  }
}

// A counting sort of the calls by band.
bool DrawingList::SortByBand(Bands& bands, std::int64_t width, std::int64_t height) {
  const int shift = BandShift(width);
  const std::int64_t count = (height + (std::int64_t(1) << shift) - 1) >> shift;
  bands.width = width;
  bands.height = height;
  bands.starts.assign(std::size_t(count) + 1, 0);
  // The bands a call touches, first..last; false when it misses the image's rows.
  auto range = [&](const Call& call, std::int64_t& first, std::int64_t& last) {
    const PixelRect span = Bounds(call);
    const std::int64_t top = std::max<std::int64_t>(span.top, 0), bottom = std::min(span.bottom, height);
    if (top >= bottom) return false;
    first = top >> shift;
    last = (bottom - 1) >> shift;
    return true;
  };
  std::int64_t first = 0, last = 0;
  if (count == 1) {
    // A small image is one band, which holds every call that reaches its rows: one pass, with
    // the count in a register rather than in a counter that each call adds to in memory.
    bands.in_band.resize(bands.calls.size());
    bands.chunks.assign((bands.calls.size() >> kChunkShift) + 1, kNothing);
    std::uint32_t kept = 0;
    PixelRect chunk = kNothing;  // the chunk being filled, kept out of memory till it is
    for (std::size_t i = 0; i < bands.calls.size(); ++i)
      if (range(bands.calls[i], first, last)) {
        Join(chunk, Bounds(bands.calls[i]));
        bands.in_band[kept++] = std::uint32_t(i);
        if ((kept & (kChunk - 1)) == 0) bands.chunks[(kept >> kChunkShift) - 1] = std::exchange(chunk, kNothing);
      }
    bands.chunks[kept >> kChunkShift] = chunk;
    if (kept > m_mostInBands) return false;
    bands.in_band.resize(kept);
    bands.starts[1] = kept;
    return true;
  }
  std::uint64_t entries = 0;
  for (const Call& call : bands.calls)
    if (range(call, first, last)) {
      entries += std::uint64_t(last - first + 1);
      if (entries > m_mostInBands) return false;
      for (std::int64_t b = first; b <= last; ++b) ++bands.starts[std::size_t(b) + 1];
    }
  for (std::size_t b = 1; b < bands.starts.size(); ++b) bands.starts[b] += bands.starts[b - 1];
  bands.in_band.resize(bands.starts.back());
  m_bandEnds.assign(bands.starts.begin(), bands.starts.end() - 1);
  for (std::size_t i = 0; i < bands.calls.size(); ++i)
    if (range(bands.calls[i], first, last))
      for (std::int64_t b = first; b <= last; ++b) bands.in_band[m_bandEnds[std::size_t(b)]++] = std::uint32_t(i);
  return true;
}

PixelRect DrawingList::Covered(const Bands& bands, std::size_t from, std::size_t to) {
  PixelRect covered = kNothing;
  auto exactly = [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) Join(covered, Bounds(bands.calls[bands.in_band[k]]));
  };
  // The whole chunks between, and the calls themselves at the ends: the first chunk may hold a
  // clear of the whole image, which the stretch leaves out.
  const std::size_t whole_from = ((from + kChunk - 1) >> kChunkShift), whole_to = to >> kChunkShift;
  if (whole_from >= whole_to) {
    exactly(from, to);
    return covered;
  }
  exactly(from, whole_from << kChunkShift);
  for (std::size_t c = whole_from; c < whole_to; ++c) Join(covered, bands.chunks[c]);
  exactly(whole_to << kChunkShift, to);
  return covered;
}

void DrawingList::AreasChanged(std::size_t band, const PixelRect& whole) {
  m_areas.clear();
  const std::uint32_t* now = m_now.in_band.data() + m_now.starts[band];
  const std::uint32_t* was = m_landed.in_band.data() + m_landed.starts[band];
  const std::uint32_t now_count = m_now.starts[band + 1] - m_now.starts[band];
  const std::uint32_t was_count = m_landed.starts[band + 1] - m_landed.starts[band];
  auto now_call = [&](std::uint32_t k) -> const Call& { return m_now.calls[now[k]]; };
  auto was_call = [&](std::uint32_t k) -> const Call& { return m_landed.calls[was[k]]; };
  // Calls at the same place in the head that both lists share, or at the same distance from the
  // end in their tail, are the same without fetching them: most of a band's calls at its ends are.
  const std::uint32_t now_all = std::uint32_t(m_now.calls.size()), was_all = std::uint32_t(m_landed.calls.size());
  const std::uint32_t head = std::uint32_t(m_sameHead), now_tail = now_all - std::uint32_t(m_sameTail);
  auto same = [&](std::uint32_t now_k, std::uint32_t was_k) {
    const std::uint32_t a = now[now_k], b = was[was_k];
    if (a == b && a < head) return true;
    if (a >= now_tail && now_all - a == was_all - b) return true;
    return Same(m_now.calls[a], m_landed.calls[b]);
  };
  // The calls both have in common at the start and at the end are left out. A call of the head
  // that both lists share is in this band in both or in neither, so the band's calls from that
  // head come first in both lists and are the same; so are those from the shared tail.
  std::uint32_t n = now_count, m = was_count;
  std::uint32_t first = std::uint32_t(std::lower_bound(now, now + n, head) - now);
  const std::uint32_t last = std::uint32_t(now + n - std::lower_bound(now + first, now + n, now_tail));
  n -= last, m -= last;
  while (first < n && first < m && same(first, first)) ++first;
  while (n > first && m > first && same(n - 1, m - 1)) --n, --m;
  if (first == n && first == m) return;
  // An image of one band is a small one, such as a tiled view, whose scene leaves wide margins and
  // rows that no change reaches. What the calls from a point up to the shared tail cover is read
  // from the bounds kept for each chunk of them, far cheaper than pairing, or fetching, the calls.
  const bool one_band = m_now.starts.size() == 2;
  auto stretch = [&](std::uint32_t now_from, std::uint32_t was_from) {
    PixelRect all = kNothing;
    for (const PixelRect& rest : {Covered(m_now, m_now.starts[band] + now_from, m_now.starts[band] + n),
                                  Covered(m_landed, m_landed.starts[band] + was_from, m_landed.starts[band] + m)})
      if (const PixelRect in_band = Common(rest, whole); !NoPixels(in_band)) Join(all, in_band);
    return all;
  };
  // Where the last pairings spared next to nothing of that stretch, as when changes are spread over
  // the whole board, the stretch is played as one run without pairing.
  if (one_band && m_pairingsSkipped > 0) {
    --m_pairingsSkipped;
    if (const PixelRect all = stretch(first, first); !NoPixels(all)) m_areas.push_back(all);
    return;
  }
  // What the unpaired calls cover is marked in a few blocks of columns, each with the extent of
  // the calls that reach it: no list of rectangles to sort, and a band covered nearly all across
  // is known as soon as it is, without pairing the rest.
  const std::int64_t columns = std::max(kLeastBlockColumns, (whole.right + kMostBlocks - 1) / kMostBlocks);
  const std::size_t blocks = std::size_t((whole.right + columns - 1) / columns);
  m_blocks.assign(blocks, Block{});
  std::size_t marked = 0;
  PixelRect bound = kNothing;  // holds every unpaired call's pixels in the band so far
  // Beyond this many marked blocks, the band is played as one run: the few columns spared would
  // cost more in comparing and in playing calls run by run than they save.
  const std::size_t most_marked = blocks - blocks / 4;
  auto add = [&](const Call& call) {
    const PixelRect in_band = Common(Bounds(call), whole);
    if (NoPixels(in_band)) return;  // changes no pixel of the band
    Join(bound, in_band);
    const auto [left, top, right, bottom] = in_band;
    const std::size_t from = std::size_t(left / columns), to = std::size_t((right - 1) / columns);
    Block& head = m_blocks[from];
    Block& tail = m_blocks[to];
    for (std::size_t k = from; k <= to; ++k) {
      Block& block = m_blocks[k];
      if (!block.marked) {
        block = {true, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                 std::int32_t(bottom), std::int32_t(top)};
        ++marked;
      }
      block.top = std::min(block.top, std::int32_t(top));
      block.bottom = std::max(block.bottom, std::int32_t(bottom));
    }
    // A run of marked blocks starts at the left of a call in its first block and ends at the right
    // of one in its last: only those two need the columns.
    head.left = std::min(head.left, std::int32_t(left));
    tail.right = std::max(tail.right, std::int32_t(right));
  };
  // Between them, calls are paired off in order where they are the same; a pixel that no unpaired
  // call covers receives the same calls in the same order in both landings, so it ends as it was.
  // The pairing looks a little ahead for the next call in common, as when a cell is born or dies
  // among many that stay.
  constexpr std::uint32_t kLookAhead = 32;
  // When most calls differ, so does most of the band: not worth working out any further.
  const std::uint32_t most_unpaired = (now_count + was_count) / 2;
  // Looking ahead costs comparisons: a band of many calls stops looking after a few per call and
  // pairs the rest only where they stand.
  std::uint32_t look_budget = 4 * ((n - first) + (m - first));
  std::uint32_t i = first, j = first, unpaired = 0;
  auto add_counted = [&](const Call& call) {
    add(call);
    ++unpaired;
  };
  // Played as one run. In an image of one band the run is not the whole band but what holds the
  // calls unpaired so far and all those not yet looked at, which spares drawing and putting the
  // rest again. A band of a larger image is a thin slice of it: such a run would spare little of
  // it, and working it out for each of many bands would cost more than that.
  auto play_as_one = [&] {
    if (!one_band) {
      m_areas.assign(1, whole);
      return;
    }
    const PixelRect rest = stretch(i, j);
    if (!NoPixels(rest)) Join(bound, rest);
    m_areas.clear();
    if (NoPixels(bound)) return;
    m_areas.push_back(bound);
    const PixelRect all = stretch(first, first);
    auto pixels = [](const PixelRect& r) { return (r.right - r.left) * (r.bottom - r.top); };
    if (4 * pixels(bound) >= 3 * pixels(all)) m_pairingsSkipped = kPairingsSkipped;
  };
  while (i < n && j < m && unpaired <= most_unpaired && marked <= most_marked) {
    if (Same(now_call(i), was_call(j))) {
      ++i, ++j;
      continue;
    }
    // The nearest call in common, on either side (the last landing's side first at equal distance).
    std::uint32_t skip_was = 0, skip_now = 0;
    for (std::uint32_t d = 1; d <= kLookAhead && (j + d < m || i + d < n) && look_budget > 0; ++d, --look_budget) {
      if (j + d < m && Same(now_call(i), was_call(j + d))) {
        skip_was = d;
        break;
      }
      if (i + d < n && Same(now_call(i + d), was_call(j))) {
        skip_now = d;
        break;
      }
    }
    if (skip_was != 0) {
      for (std::uint32_t d = 0; d < skip_was; ++d) add_counted(was_call(j++));
    } else if (skip_now != 0) {
      for (std::uint32_t d = 0; d < skip_now; ++d) add_counted(now_call(i++));
    } else {
      add_counted(now_call(i++));
      add_counted(was_call(j++));
    }
    // A scene draws across a band mostly from left to right: once a quarter of the calls have
    // marked blocks at a pace that would mark too many by the end, the band is played as one now.
    if (4 * std::uint64_t(i - first) >= n - first && marked * std::uint64_t(n - first) > most_marked * (i - first)) {
      play_as_one();
      return;
    }
  }
  if (unpaired + (n - i) + (m - j) > most_unpaired || marked > most_marked) {
    play_as_one();
    return;
  }
  while (i < n && marked <= most_marked) add(now_call(i++));
  while (j < m && marked <= most_marked) add(was_call(j++));
  if (marked > most_marked) {
    play_as_one();
    return;
  }
  // Runs of marked blocks, in order of columns, each played on its own.
  for (std::size_t k = 0; k < blocks;) {
    if (!m_blocks[k].marked) {
      ++k;
      continue;
    }
    PixelRect run{m_blocks[k].left, m_blocks[k].top, 0, m_blocks[k].bottom};
    for (; k < blocks && m_blocks[k].marked; ++k) {
      run.top = std::min<std::int64_t>(run.top, m_blocks[k].top);
      run.bottom = std::max<std::int64_t>(run.bottom, m_blocks[k].bottom);
      run.right = m_blocks[k].right;
    }
    m_areas.push_back(run);
  }
}

void DrawingList::PlayOnto(Bitmap& image, LandedBands* landed) {
  const bool reuse = m_landedValid && m_landed.width == image.width && m_landed.height == image.height;
  if (reuse) {
    m_sameHead = SameHead(m_calls, m_landed.calls);
    // The commonest frame of all: the very calls of the last one.
    if (m_calls.size() == m_landed.calls.size() && m_sameHead == m_calls.size()) {
      Spend(m_calls);
      return;
    }
    m_sameTail = SameTail(m_calls, m_landed.calls, m_sameHead);
  }
  std::swap(m_now.calls, m_calls);
  Spend(m_calls);
  if (!SortByBand(m_now, image.width, image.height)) {
    for (const Call& call : m_now.calls) Play(call, raster::Canvas(image), 0, 0);
    Spend(m_now.calls);
    ForgetLanded();
    return;
  }
  const int shift = BandShift(image.width);
  const std::int64_t rows = std::int64_t(1) << shift;
  for (std::size_t b = 0; b + 1 < m_now.starts.size(); ++b) {
    const std::int64_t band_top = std::int64_t(b) << shift;
    const PixelRect band{0, band_top, image.width, std::min(band_top + rows, std::int64_t(image.height))};
    if (reuse)
      AreasChanged(b, band);
    else
      m_areas.assign(1, band);
    // The runs, clipped to the band, stay apart and in order of columns; each call is played on
    // the runs it reaches, in the order the calls were made.
    std::size_t kept = 0;
    for (const PixelRect& area : m_areas) {
      if (const PixelRect run = Common(band, area); !NoPixels(run)) m_areas[kept++] = run;
    }
    m_areas.resize(kept);
    if (m_areas.empty()) continue;
    if (m_areas.size() == 1) {  // one run: every call of the band is played on it
      const PixelRect& run = m_areas.front();
      const raster::Canvas part(
          image.pixels.data() + std::size_t(run.top) * std::size_t(image.width) + std::size_t(run.left),
          run.right - run.left, run.bottom - run.top, std::size_t(image.width));
      for (std::uint32_t k = m_now.starts[b]; k < m_now.starts[b + 1]; ++k)
        Play(m_now.calls[m_now.in_band[k]], part, run.left, run.top);
      if (!m_written.everything) m_written.parts.push_back(run);
      if (landed) landed->Landed(&run, 1);
      continue;
    }
    for (std::uint32_t k = m_now.starts[b]; k < m_now.starts[b + 1]; ++k) {
      const Call& call = m_now.calls[m_now.in_band[k]];
      const PixelRect bounds = Bounds(call);
      auto run = std::upper_bound(m_areas.begin(), m_areas.end(), bounds.left,
                                  [](std::int64_t x, const PixelRect& r) { return x < r.right; });
      for (; run != m_areas.end() && run->left < bounds.right; ++run) {
        if (bounds.bottom <= run->top || bounds.top >= run->bottom) continue;
        const raster::Canvas part(
            image.pixels.data() + std::size_t(run->top) * std::size_t(image.width) + std::size_t(run->left),
            run->right - run->left, run->bottom - run->top, std::size_t(image.width));
        Play(call, part, run->left, run->top);
      }
    }
    if (!m_written.everything) m_written.parts.insert(m_written.parts.end(), m_areas.begin(), m_areas.end());
    if (landed) landed->Landed(m_areas.data(), m_areas.size());
  }
  // An image of one band: its runs, still in m_areas, are all this landing wrote.
  m_fetchNext = m_fetchEnd = nullptr;
  if (m_now.starts.size() == 2 && !m_areas.empty()) {
    std::int64_t top = image.height, bottom = 0;
    for (const PixelRect& run : m_areas) {
      top = std::min(top, run.top);
      bottom = std::max(bottom, run.bottom);
    }
    const char* pixels = reinterpret_cast<const char*>(image.pixels.data());
    const std::size_t row_bytes = std::size_t(image.width) * sizeof(std::uint32_t);
    m_fetchNext = pixels + std::size_t(top) * row_bytes;
    m_fetchEnd = pixels + std::size_t(bottom) * row_bytes;
  }
  std::swap(m_now, m_landed);
  Spend(m_now.calls);  // the last landing's calls, just compared
  m_landedValid = true;
}

}  // namespace platform::gdi
