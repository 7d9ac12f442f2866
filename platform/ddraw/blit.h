#pragma once
// Copying a rectangle of one bitmap onto a rectangle of another, stretched by nearest pixel and
// clipped to the destination. Internal to the platform.

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/drawing_list.h"

namespace platform::ddraw {

// Rectangles are half-open, in 64 bits so that a screen position plus a size cannot overflow.
struct Area {
  std::int64_t left, top, right, bottom;
  std::int64_t Width() const { return right - left; }
  std::int64_t Height() const { return bottom - top; }
};

// `from` must be non-empty and inside `source`; `to` must be non-empty and may reach outside
// `target`. The source and target may be the same bitmap.
void StretchCopy(const Bitmap& source, const Area& from, Bitmap& target, const Area& to);

// The parts of a target that a copy changed: row bands, top to bottom, each as wide as the
// pixels that changed in its rows. Bands close to each other are merged, so that there are few.
struct Damage {
  static constexpr int kMaxBands = 8;
  Area bands[kMaxBands];
  int count = 0;
  bool Empty() const { return count == 0; }
};

// StretchCopy for areas of the same size on two different bitmaps, writing only the pixels that
// differ and telling where they are. A frame that equals the one shown changes nothing.
Damage CopyChanges(const Bitmap& source, const Area& from, Bitmap& target, const Area& to);
// What a copy of written parts changed: rectangles of the target, each part joined to one that it
// touches or nearly touches, at most kMost of them, so that the screen is asked for little more
// than what changed, in few rectangles.
struct PartsDamage {
  static constexpr std::size_t kMost = 64;
  std::vector<Area> areas;
  bool Empty() const { return areas.empty(); }
};

// The same copy when only these parts of the source (each clipped to `from`) can differ from what
// the target shows: they are copied as they are, without comparing, and told as the damage.
PartsDamage CopyParts(const Bitmap& source, const Area& from, Bitmap& target, const Area& to,
                      const std::vector<gdi::PixelRect>& parts);

// Rectangles of a target that changed, gathered into a PartsDamage as they come, top to bottom.
class ChangedAreas {
 public:
  void Add(const Area& area);
  // All of them, as CopyParts tells them.
  PartsDamage Finish();

 private:
  PartsDamage m_damage;
};

// CopyParts a part at a time, as a landing writes them: each band of the source is copied right
// after it is drawn, while it is still in the cache. The images must outlive it.
class PartsCopy final : public gdi::LandedBands {
 public:
  PartsCopy(const Bitmap& source, const Area& from, Bitmap& target, const Area& to)
      : m_source(source), m_from(from), m_target(target), m_to(to) {}
  void Copy(const gdi::PixelRect& part);
  void Landed(const gdi::PixelRect* runs, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) Copy(runs[i]);
  }
  // What all the parts copied changed.
  PartsDamage Finish() { return m_changed.Finish(); }

 private:
  const Bitmap& m_source;
  const Area m_from;
  Bitmap& m_target;
  const Area m_to;
  ChangedAreas m_changed;
};

// What a landing made straight onto the target itself changed: its runs, told as they land.
class LandedInPlace final : public gdi::LandedBands {
 public:
  void Landed(const gdi::PixelRect* runs, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i)
      m_changed.Add(Area{runs[i].left, runs[i].top, runs[i].right, runs[i].bottom});
  }
  PartsDamage Finish() { return m_changed.Finish(); }

 private:
  ChangedAreas m_changed;
};

}  // namespace platform::ddraw
