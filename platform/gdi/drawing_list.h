#pragma once
// Drawing held back and landed later, band of rows by band of rows; internal to the platform.
//
// A scene clears its whole image, then draws thousands of small shapes a column at a time. Done at
// once, each pass sweeps an image larger than the processor's caches, so most of the time goes to
// fetching the same rows again. Held back and then played one band of rows at a time, every call
// that touches a band is done while the band stays in the cache. Each pixel still receives the
// calls that touch it in the order they were made, so the image ends the same.
//
// Scenes are mostly the same from one frame to the next. Every call only writes pixels (none reads
// what is under it), so playing the same calls onto a band a second time changes nothing: a band
// whose calls equal those it was last played with is left as it is, as long as nothing else has
// written the image in between. Where only some calls differ, a pixel that none of them covers
// ends as it was, so only the rectangles those calls cover are played again, and only they are told
// as written: the blit copies them to the screen without comparing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/raster.h"
#include "platform/win32/types.h"

namespace platform::gdi {

// Pixels left..right−1 of rows top..bottom−1 of an image.
struct PixelRect {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// What landings wrote: these parts, top to bottom for each landing, or everything.
struct Written {
  bool everything = false;
  std::vector<PixelRect> parts;
  bool Empty() const { return !everything && parts.empty(); }
};

// Merges parts, top to bottom, into at most `most` (at least one) by joining neighbours into the
// rectangle that holds both, so that every pixel of the parts stays covered.
void MergeParts(std::vector<PixelRect>& parts, std::size_t most);

// Told of each band's runs as soon as they are landed, while the band's pixels are still in the
// cache: what is done with them then (a copy onto the screen's image) reads no memory again.
class LandedBands {
 public:
  // The runs of one band that the landing wrote, apart and in order of columns; never empty.
  virtual void Landed(const PixelRect* runs, std::size_t count) = 0;

 protected:
  ~LandedBands() = default;
};

class DrawingList {
 public:
  // Bounds on what is held, so that a painter that never gives its device context back, or draws
  // lines across thousands of bands, cannot make the list grow without end: beyond `most_held`
  // calls, calls land at once; beyond `most_in_bands` calls counted once in each band they touch,
  // a landing plays every call on the whole image, unbanded.
  static constexpr std::size_t kMostHeld = std::size_t(1) << 20;
  static constexpr std::uint64_t kMostInBands = std::uint64_t(1) << 24;
  explicit DrawingList(std::size_t most_held = kMostHeld, std::uint64_t most_in_bands = kMostInBands)
      : m_mostHeld(most_held), m_mostInBands(most_in_bands) {}

  // Calls in device pixels, as the rasteriser takes them. Each holds the call back and answers
  // true, or answers false, holding nothing, when a coordinate does not fit in 32 bits (only an
  // extreme window origin gets there): the caller then lands what is held and draws at once.
  // A scene makes thousands of them a frame, so they are inline.
  bool FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::uint32_t pixel) {
    if (right <= left || bottom <= top) return true;  // draws nothing
    return Hold(Call::Kind::Fill, pixel, 0, left, top, right, bottom);
  }
  bool Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::uint32_t pixel) {
    if (x0 == x1 && y0 == y1) return true;
    return Hold(Call::Kind::Line, pixel, 0, x0, y0, x1, y1);
  }
  bool Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::uint32_t outline,
               std::uint32_t fill) {
    if (right <= left || bottom <= top) return true;
    return Hold(Call::Kind::Ellipse, outline, fill, left, top, right, bottom);
  }

  bool Empty() const { return m_calls.empty(); }
  // Lands every call held, in order, on the image, and forgets them (the storage stays for the
  // next frame). Bands whose calls are those they last landed with are skipped, and in the others
  // only the rectangles that the differing calls cover are drawn. `landed`, if given, is told of
  // each band's runs right after they are drawn; a landing that plays every call at once, unbanded
  // (TakeWritten then says everything), tells it nothing.
  void PlayOnto(Bitmap& image, LandedBands* landed = nullptr);
  // The image was, or may have been, written some other way: the next landing plays every band.
  void ForgetLanded();
  // What was written since the last call (everything after ForgetLanded), and starts again.
  Written TakeWritten();

  // A band of an image this wide has 2^BandShift rows: the most that fit in kBandBytes (at least
  // one), or up to 2^kLeastBandShift rows that fit in kMostBandBytes; either stays in the
  // processor's cache. A power of two, so that finding a row's band takes no division.
  static int BandShift(std::int64_t width);
  static constexpr std::int64_t kBandBytes = std::int64_t(128) * 1024, kMostBandBytes = std::int64_t(256) * 1024;
  static constexpr int kLeastBandShift = 4;

 private:
  struct Call {
    enum class Kind : std::uint32_t { Fill, Line, Ellipse };
    Kind kind;
    std::uint32_t pixel, fill;
    std::int32_t x0, y0, x1, y1;
  };
  // The calls of one landing sorted by band, each band's in the order they were made: band b's
  // are at in_band[starts[b] .. starts[b + 1]). For an image of one band, chunks[c] holds the
  // pixels of the calls at in_band[kChunk * c .. kChunk * (c + 1)), so that what a stretch of its
  // calls covers is known without fetching them again (in the next landing, they are no longer in
  // the cache).
  static constexpr std::size_t kChunkShift = 3, kChunk = std::size_t(1) << kChunkShift;
  struct Bands {
    std::vector<Call> calls;
    std::vector<std::uint32_t> starts, in_band;
    std::vector<PixelRect> chunks;
    std::int64_t width = -1, height = -1;
  };
  [[gnu::always_inline]] bool Hold(Call::Kind kind, std::uint32_t pixel, std::uint32_t fill, std::int64_t x0,
                                   std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    // v fits in 32 bits when v − INT32_MIN, taken unsigned, is below 2^32: all four do when none
    // of them so taken has a bit above the 32 lowest.
    constexpr std::uint64_t kLow = std::uint64_t(1) << 31;
    if ((((std::uint64_t(x0) + kLow) | (std::uint64_t(y0) + kLow) | (std::uint64_t(x1) + kLow) |
          (std::uint64_t(y1) + kLow)) >>
         32) != 0 ||
        m_calls.size() >= m_mostHeld)
      return false;
    if (m_calls.size() == m_calls.capacity()) Grow();
    if (m_fetchNext < m_fetchEnd) {
      for (int line = 0; line < kLinesFetchedPerCall; ++line) __builtin_prefetch(m_fetchNext + 64 * line, 1);
      m_fetchNext += 64 * kLinesFetchedPerCall;
    }
    m_calls.push_back({kind, pixel, fill, std::int32_t(x0), std::int32_t(y0), std::int32_t(x1), std::int32_t(y1)});
    return true;
  }
  void Grow();
  // The thread's spare storage for calls, or null once the thread is ending. A landing leaves there
  // the storage of the calls it has just compared, still in the cache, and the next scene drawn on
  // the thread is recorded into it: with many views ticking in turn, each list's own storage would
  // have left the cache since its last frame.
  static std::vector<Call>* Spare();
  // Leaves `calls` empty; its storage, if any, becomes the thread's spare.
  static void Spend(std::vector<Call>& calls);
  // False, sorting nothing, when there would be more than m_mostInBands entries.
  bool SortByBand(Bands& bands, std::int64_t width, std::int64_t height);
  // The parts of band `whole` of the image, into m_areas, that can differ between this landing's
  // calls in the band and the last one's: what the calls that the two do not share cover, as runs
  // of columns in order. None when they are the same calls.
  void AreasChanged(std::size_t band, const PixelRect& whole);
  // Columns are marked as changed in at most kMostBlocks blocks of at least kLeastBlockColumns.
  static constexpr std::int64_t kLeastBlockColumns = 16, kMostBlocks = 64;
  struct Block {
    bool marked = false;
    // The leftmost column of the calls that start in it, the rightmost end of those that end in
    // it, and the rows of all that reach it.
    std::int32_t left = 0, right = 0, bottom = 0, top = 0;
  };
  // The pixels a call may touch: a fill's or an ellipse's corners come in order; a line's ends
  // may not, and it reaches the pixel past its far end.
  static PixelRect Bounds(const Call& call) {
    const std::int64_t line = call.kind == Call::Kind::Line ? 1 : 0;
    return {std::min(call.x0, call.x1), std::min(call.y0, call.y1), std::int64_t(std::max(call.x0, call.x1)) + line,
            std::int64_t(std::max(call.y0, call.y1)) + line};
  }
  // What the calls at in_band[from .. to) of `bands` cover, or a little more.
  static PixelRect Covered(const Bands& bands, std::size_t from, std::size_t to);
  static bool Same(const Call& a, const Call& b);
  static std::size_t SameHead(const std::vector<Call>& a, const std::vector<Call>& b);
  static std::size_t SameTail(const std::vector<Call>& a, const std::vector<Call>& b, std::size_t head);
  static void Play(const Call& call, raster::Canvas part, std::int64_t left, std::int64_t top);

  const std::size_t m_mostHeld;
  const std::uint64_t m_mostInBands;
  std::vector<Call> m_calls;  // held since the last landing
  Bands m_now, m_landed;      // this landing's and the one before
  std::vector<std::uint32_t> m_bandEnds;
  std::vector<PixelRect> m_areas;  // scratch of AreasChanged
  std::vector<Block> m_blocks;     // scratch of AreasChanged
  bool m_landedValid = false;      // the image holds what m_landed made of it
  // How many calls this landing and the last share at the start, and at the end after those.
  std::size_t m_sameHead = 0, m_sameTail = 0;
  // Landings of an image of one band to come that play what the calls between the shared ends
  // cover as one run without pairing them: set when a pairing spared less than a quarter of it.
  static constexpr int kPairingsSkipped = 3;
  int m_pairingsSkipped = 0;
  Written m_written;
  // The rows of the image that the last landing of a one-band image wrote. A frame of a small view
  // comes after a pause in which the processor's caches let them go, so the next landing, which
  // mostly writes the same rows again, would wait for each of them in turn. Recording the next
  // scene fetches a few of their cache lines with each call instead, while the work of recording
  // leaves the memory idle. Only a hint: fetching ahead never fails, even should the image be gone.
  static constexpr int kLinesFetchedPerCall = 3;
  const char* m_fetchNext = nullptr;
  const char* m_fetchEnd = nullptr;
};

// A device context whose drawing is held in `list` and lands on `target` when the device context
// is deleted or its bitmap is asked for (BitmapOfDC). For images that nothing reads while they are
// drawn on, such as a surface while its device context is out. Both must outlive the handle.
// `before_write`, if given, is called before the device context writes its target or hands it out:
// the target's owner may keep its true pixels elsewhere for a while, and brings them back then.
HDC CreateHeldBackDC(Bitmap* target, DrawingList* list, std::function<void()> before_write = {});
// Unbinds the list from such a device context, so that deleting it lands nothing: what is held
// stays in the list, and its owner lands it (before anything reads or writes the target).
void KeepHeldBack(HDC hdc);

}  // namespace platform::gdi
