// The stamped ellipse against the rasteriser it is made from: the same pixels at every size a
// scene can give a cell and beyond, wherever the box stands against the image's edges, and after
// a change of size or colour between two ellipses.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gdi/raster.h"

namespace {

using platform::Bitmap;
namespace raster = platform::raster;

constexpr std::uint32_t kBackground = 0x00808080, kPen = 0x00C0C0C0, kFill = 0x000000FF;

// Where the box stands: well inside, across each edge and corner, and just outside.
std::vector<std::pair<int, int>> PlacesFor(int width, int height, const Bitmap& image) {
  return {{3, 2},
          {-width / 2, 4},
          {image.width - width / 2, 4},
          {5, -height / 2},
          {5, image.height - height / 2},
          {-width + 1, -height + 1},
          {image.width - 1, image.height - 1},
          {-width, 0},
          {image.width, image.height}};
}

TEST(EllipseStamp, PaintsWhatTheRasteriserPaintsAtEverySizeAndPlace) {
  for (int width = 1; width <= 70; ++width) {
    for (int height = 1; height <= 70; ++height) {
      Bitmap stamped(96, 80, kBackground), reference(96, 80, kBackground);
      for (auto [left, top] : PlacesFor(width, height, stamped)) {
        raster::Ellipse(stamped, left, top, left + width, top + height, kPen, kFill);
        raster::EllipseByRows(reference, left, top, left + width, top + height, kPen, kFill);
      }
      ASSERT_EQ(stamped.pixels, reference.pixels) << width << " x " << height;
    }
  }
}

// A stamp is kept for one size and one pair of colours; each change must make a new one.
TEST(EllipseStamp, FollowsEachChangeOfSizeOrColour) {
  struct Call {
    int width, height;
    std::uint32_t outline, fill;
  };
  const std::vector<Call> calls{{12, 10, kPen, kFill},
                                {12, 10, kPen, 0x0000FF00},
                                {12, 10, 0x00000000, 0x0000FF00},
                                {10, 12, 0x00000000, 0x0000FF00},
                                {12, 10, kPen, kFill},
                                {13, 10, kPen, kFill}};
  Bitmap stamped(40, 30, kBackground), reference(40, 30, kBackground);
  for (const Call& call : calls) {
    raster::Ellipse(stamped, 4, 3, 4 + call.width, 3 + call.height, call.outline, call.fill);
    raster::EllipseByRows(reference, 4, 3, 4 + call.width, 3 + call.height, call.outline, call.fill);
    ASSERT_EQ(stamped.pixels, reference.pixels) << call.width << " x " << call.height;
  }
}

// Boxes too large to stamp, and boxes far outside the image, still paint exactly the rasteriser's
// pixels (or none).
TEST(EllipseStamp, LargeAndFarBoxesPaintAsTheRasteriser) {
  const std::vector<std::array<std::int64_t, 4>> boxes{{-300, -200, 400, 300}, {10, 5, 2000, 60},
                                                       {-5000, 10, 5000, 20},  {-(1LL << 40), -3, 1LL << 40, 50},
                                                       {100, 100, 120, 110},   {-20, -20, 0, 0}};
  for (const auto& box : boxes) {
    Bitmap stamped(64, 48, kBackground), reference(64, 48, kBackground);
    raster::Ellipse(stamped, box[0], box[1], box[2], box[3], kPen, kFill);
    raster::EllipseByRows(reference, box[0], box[1], box[2], box[3], kPen, kFill);
    ASSERT_EQ(stamped.pixels, reference.pixels) << box[0] << "," << box[1] << "," << box[2] << "," << box[3];
  }
}

}  // namespace
