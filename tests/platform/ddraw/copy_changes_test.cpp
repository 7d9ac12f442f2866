// The copy that writes only what differs, against the plain copy it replaces on the way to the
// screen: the same target pixels, every changed pixel inside the damage it reports, and no damage
// when nothing changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/ddraw/blit.h"

namespace {

using platform::Bitmap;
using platform::ddraw::Area;
using platform::ddraw::CopyChanges;
using platform::ddraw::CopyParts;
using platform::ddraw::Damage;
using platform::ddraw::StretchCopy;

bool Inside(const Area& area, int x, int y) {
  return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}
bool Inside(const Damage& damage, int x, int y) {
  return std::any_of(damage.bands, damage.bands + damage.count, [&](const Area& band) { return Inside(band, x, y); });
}
bool Inside(const platform::ddraw::PartsDamage& damage, int x, int y) {
  return std::any_of(damage.areas.begin(), damage.areas.end(), [&](const Area& area) { return Inside(area, x, y); });
}

// A target that already shows `shown`, then gets a copy of `frame` placed at `to`.
void ExpectSameAsPlainCopy(const Bitmap& frame, const Bitmap& shown, const Area& to) {
  const Area whole{0, 0, frame.width, frame.height};
  Bitmap plain = shown, changed = shown;
  StretchCopy(frame, whole, plain, to);
  const Damage damage = CopyChanges(frame, whole, changed, to);
  ASSERT_EQ(changed.pixels, plain.pixels);
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) != plain.At(x, y)) {
        ASSERT_TRUE(Inside(damage, x, y)) << x << "," << y;
      }
    }
  }
  for (int i = 1; i < damage.count; ++i) EXPECT_GE(damage.bands[i].top, damage.bands[i - 1].bottom);
}

TEST(CopyChanges, GivesThePlainCopysPixelsAndCoversEveryChange) {
  std::mt19937 random(7);
  const std::vector<Area> places{{0, 0, 30, 20}, {-7, -5, 23, 15}, {12, 9, 42, 29}, {-40, 0, -10, 20}};
  // How many pixels of the new frame differ from the one shown: none, a few, about half, all.
  for (int percent : {0, 1, 10, 50, 100}) {
    Bitmap shown(30, 20), frame(30, 20);
    for (std::uint32_t& pixel : shown.pixels) pixel = random() & 0xFFFFFF;
    frame = shown;
    for (std::uint32_t& pixel : frame.pixels)
      if (int(random() % 100) < percent) pixel ^= 0x010203;
    for (const Area& to : places) ExpectSameAsPlainCopy(frame, shown, to);
  }
}

TEST(CopyChanges, AnUnchangedFrameChangesNothing) {
  Bitmap shown(30, 20, 0x00123456), frame(30, 20, 0x00123456);
  EXPECT_TRUE(CopyChanges(frame, Area{0, 0, 30, 20}, shown, Area{0, 0, 30, 20}).Empty());
}

// Changes in rows far apart are told as bands of their own, each as wide as its changes;
// changes in many rows far apart still fit the few bands there are.
TEST(CopyChanges, TellsFarApartChangesAsNarrowBands) {
  Bitmap shown(100, 200, 0), frame(100, 200, 0);
  frame.At(10, 5) = 1;
  frame.At(20, 6) = 1;
  frame.At(50, 150) = 1;
  const Damage two = CopyChanges(frame, Area{0, 0, 100, 200}, shown, Area{0, 0, 100, 200});
  ASSERT_EQ(two.count, 2);
  EXPECT_EQ((std::vector<std::int64_t>{two.bands[0].left, two.bands[0].top, two.bands[0].right, two.bands[0].bottom}),
            (std::vector<std::int64_t>{10, 5, 21, 7}));
  EXPECT_EQ((std::vector<std::int64_t>{two.bands[1].left, two.bands[1].top, two.bands[1].right, two.bands[1].bottom}),
            (std::vector<std::int64_t>{50, 150, 51, 151}));

  Bitmap many(100, 1000, 0), target(100, 1000, 0);
  for (int y = 0; y < 1000; y += 50) many.At(y % 100, y) = 1;
  ExpectSameAsPlainCopy(many, target, Area{0, 0, 100, 1000});
  EXPECT_EQ(CopyChanges(many, Area{0, 0, 100, 1000}, target, Area{0, 0, 100, 1000}).count, Damage::kMaxBands);
}

// Only the parts written since the last copy are copied, as they are: where the rest already shows
// the frame, the target ends as the plain copy leaves it, and the damage covers every part.
TEST(CopyParts, GivesThePlainCopysPixelsWhereOnlyThePartsDiffer) {
  using platform::gdi::PixelRect;
  const struct {
    Area to;
    std::vector<PixelRect> parts;
  } cases[] = {
      {{0, 0, 30, 20}, {{2, 3, 9, 5}, {20, 15, 30, 20}}},
      {{-7, -5, 23, 15}, {{0, 0, 30, 20}}},                // reaching past the target's corner
      {{12, 9, 42, 29}, {{25, 0, 40, 8}, {-5, 0, 4, 5}}},  // parts reaching out of the source
      {{0, 0, 30, 20}, {{4, 10, 6, 12}, {1, 1, 3, 2}}},    // later parts higher up
      {{0, 0, 30, 20}, {}},
  };
  std::mt19937 random(11);
  for (const auto& c : cases) {
    const Area whole{0, 0, 30, 20};
    Bitmap before(30, 20), frame(30, 20);
    for (std::uint32_t& pixel : before.pixels) pixel = random() & 0xFFFFFF;
    frame = before;
    Bitmap shown(30, 20, 0x00ABCDEF);
    StretchCopy(before, whole, shown, c.to);  // what the last copy left
    for (const PixelRect& part : c.parts)
      for (std::int64_t y = std::max<std::int64_t>(part.top, 0); y < std::min<std::int64_t>(part.bottom, 20); ++y)
        for (std::int64_t x = std::max<std::int64_t>(part.left, 0); x < std::min<std::int64_t>(part.right, 30); ++x)
          frame.At(int(x), int(y)) ^= 0x00102030;
    Bitmap plain = shown;
    StretchCopy(frame, whole, plain, c.to);
    const platform::ddraw::PartsDamage damage = CopyParts(frame, whole, shown, c.to, c.parts);
    ASSERT_EQ(shown.pixels, plain.pixels) << c.to.left << "," << c.to.top;
    // Every pixel of the target that a part lands on is in the damage.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        const std::int64_t sx = x - c.to.left, sy = y - c.to.top;
        if (sx < 0 || sy < 0 || sx >= 30 || sy >= 20) continue;
        for (const PixelRect& part : c.parts)
          if (sx >= part.left && sx < part.right && sy >= part.top && sy < part.bottom) {
            ASSERT_TRUE(Inside(damage, x, y)) << x << "," << y;
          }
      }
    if (c.parts.empty()) {
      EXPECT_TRUE(damage.Empty());
    }
  }
}

// Parts far apart, more than the damage keeps: they end in few rectangles that still cover each,
// and parts next to each other are told as one.
TEST(CopyParts, JoinsManyPartsIntoFewThatCoverThem) {
  using platform::gdi::PixelRect;
  const Area whole{0, 0, 1000, 1000};
  std::vector<PixelRect> far, near;
  for (std::int64_t y = 0; y < 1000; y += 50)
    for (std::int64_t x = 0; x < 1000; x += 50) far.push_back({x, y, x + 1, y + 1});
  for (std::int64_t y = 0; y < 40; y += 4) near.push_back({10, y, 30, y + 4});
  Bitmap frame(1000, 1000, 0x00000001), shown(1000, 1000, 0);
  const platform::ddraw::PartsDamage many = CopyParts(frame, whole, shown, whole, far);
  ASSERT_LE(many.areas.size(), platform::ddraw::PartsDamage::kMost);
  for (const PixelRect& part : far) {
    ASSERT_TRUE(Inside(many, int(part.left), int(part.top))) << part.left << "," << part.top;
    ASSERT_EQ(shown.At(int(part.left), int(part.top)), 1u);
  }
  // Two parts apart: told as one rectangle when it wastes little, else as two.
  const std::vector<PixelRect> close{{0, 0, 100, 100}, {150, 0, 250, 100}}, apart{{0, 0, 10, 10}, {900, 900, 910, 910}};
  EXPECT_EQ(CopyParts(frame, whole, shown, whole, close).areas.size(), 1u);
  EXPECT_EQ(CopyParts(frame, whole, shown, whole, apart).areas.size(), 2u);
  const platform::ddraw::PartsDamage one = CopyParts(frame, whole, shown, whole, near);
  ASSERT_EQ(one.areas.size(), 1u);
  EXPECT_EQ((std::vector<std::int64_t>{one.areas[0].left, one.areas[0].top, one.areas[0].right, one.areas[0].bottom}),
            (std::vector<std::int64_t>{10, 0, 30, 40}));
}

}  // namespace
