#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/afx/resources/resource_images.h"
#include "platform/afx/resources/resource_images_testing.h"
#include "platform/afx/resources/resources.h"
#include "platform/win32/sys_colors.h"
#include "platform/win32/window.h"
#include "platform/win32/window_testing.h"
#include "res/resource.h"

namespace {

using platform::PictureKind;

std::vector<platform::IconImage> Decode(PictureKind kind, UINT id) {
  std::vector<platform::IconImage> images;
  EXPECT_TRUE(platform::DecodeIconFile(platform::FindPicture(kind, id), &images));
  return images;
}

// Whether the sizes hold the square one of that side.
bool Holds(const std::vector<SIZE>& sizes, LONG side) {
  return std::any_of(sizes.begin(), sizes.end(), [side](SIZE s) { return s.cx == side && s.cy == side; });
}

// Colours no picture uses, so that a mapped pixel cannot be mistaken for a drawn one.
constexpr COLORREF kText = RGB(1, 2, 3), kShadow = RGB(4, 5, 6), kFace = RGB(7, 8, 9), kLight = RGB(10, 11, 12);

TEST(ToolBarBitmap, FourteenImagesOnTheButtonFace) {
  platform::Bitmap bar;
  ASSERT_TRUE(platform::DecodeBitmapFile(platform::FindPicture(PictureKind::Bitmap, IDR_LIFETYPE), &bar));
  ASSERT_EQ(bar.width, 336);
  ASSERT_EQ(bar.height, 24);
  EXPECT_EQ(bar.At(0, 0), 0xC0C0C0u);
  platform::MapToolBarColors(bar, kText, kShadow, kFace, kLight);
  for (int image = 0; image < 14; ++image) {
    SCOPED_TRACE(image);
    EXPECT_EQ(bar.At(24 * image, 0), platform::PixelFromColor(kFace));
    EXPECT_EQ(bar.At(24 * image + 23, 23), platform::PixelFromColor(kFace));
  }
  // The blank page's outline and paper take the text and highlight colours; the green of
  // Start (image 7) stays as drawn.
  EXPECT_EQ(bar.At(5, 10), platform::PixelFromColor(kText));
  EXPECT_EQ(bar.At(10, 12), platform::PixelFromColor(kLight));
  EXPECT_EQ(bar.At(6 * 24 + 10, 12), 0x00FF00u);
}

TEST(ToolBarBitmap, QtImageUsesTheCurrentButtonFace) {
  const platform::Bitmap bar = platform::ToolBarImageForTesting(IDR_LIFETYPE);
  ASSERT_EQ(bar.width, 336);
  ASSERT_EQ(bar.height, 24);
  EXPECT_EQ(bar.At(0, 0), platform::PixelFromColor(GetSysColor(COLOR_BTNFACE)));
}

TEST(CellCursor, BlackHandOutlineWithItsHotSpotAtTheFingerTip) {
  std::vector<platform::IconImage> images = Decode(PictureKind::Cursor, IDC_CELL_CURSOR);
  ASSERT_EQ(images.size(), 1u);
  const platform::IconImage& cursor = images[0];
  ASSERT_EQ(cursor.color.width, 32);
  ASSERT_EQ(cursor.color.height, 32);
  EXPECT_EQ(cursor.hotSpot.x, 13);
  EXPECT_EQ(cursor.hotSpot.y, 4);
  // The tip is the topmost drawn pixel, and everything drawn is black outline.
  EXPECT_FALSE(cursor.IsTransparent(13, 4));
  int drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (cursor.IsTransparent(x, y)) {
        EXPECT_EQ(cursor.color.At(x, y), 0u) << x << "," << y;  // not an inverting pixel
        continue;
      }
      ++drawn;
      EXPECT_GE(y, 4);
      EXPECT_EQ(cursor.color.At(x, y), 0u);
    }
  }
  EXPECT_GT(drawn, 60);
  // Inside the finger and around the hand the screen shows through.
  EXPECT_TRUE(cursor.IsTransparent(13, 8));
  EXPECT_TRUE(cursor.IsTransparent(0, 0));
  EXPECT_TRUE(cursor.IsTransparent(31, 31));

  // The window system has it too, as the view loads it.
  HCURSOR loaded = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_CELL_CURSOR));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(platform::CursorHotSpotForTesting(loaded).x, 13);
  EXPECT_EQ(platform::CursorHotSpotForTesting(loaded).y, 4);
}

TEST(Icons, SizesAndPictures) {
  std::vector<platform::IconImage> life = Decode(PictureKind::Icon, IDR_LIFETYPE);
  ASSERT_EQ(life.size(), 1u);
  EXPECT_EQ(life[0].color.width, 32);
  EXPECT_EQ(life[0].color.height, 32);
  // Green cells on an opaque black ground.
  EXPECT_FALSE(life[0].IsTransparent(0, 0));
  EXPECT_EQ(life[0].color.At(0, 0), 0u);
  EXPECT_NE(std::count(life[0].color.pixels.begin(), life[0].color.pixels.end(), 0x00FF00u), 0);

  std::vector<platform::IconImage> sort = Decode(PictureKind::Icon, IDR_SORTTYPE);
  ASSERT_EQ(sort.size(), 2u);
  EXPECT_EQ(sort[0].color.width, 32);
  EXPECT_EQ(sort[0].color.height, 32);
  EXPECT_EQ(sort[1].color.width, 16);
  EXPECT_EQ(sort[1].color.height, 16);
  for (const platform::IconImage& page : sort) {
    EXPECT_NE(std::count(page.color.pixels.begin(), page.color.pixels.end(), 0xFF0000u), 0);  // red lettering
    EXPECT_NE(std::count(page.color.pixels.begin(), page.color.pixels.end(), 0xFFFFFFu), 0);  // white page
  }

  const std::vector<SIZE> sizes = platform::IconSizesForTesting(IDR_SORTTYPE);
  EXPECT_TRUE(Holds(sizes, 32));
  EXPECT_TRUE(Holds(sizes, 16));
}

// Every window of a type shows the one icon made for its id: an icon made anew for each window
// would leave its pixmaps behind in the toolkit's caches. An id registered again is made again.
TEST(Icons, EachIdIsMadeOnceUntilItIsRegisteredAgain) {
  const std::int64_t life = platform::IconIdentityForTesting(IDR_LIFETYPE);
  EXPECT_EQ(platform::IconIdentityForTesting(IDR_LIFETYPE), life);
  EXPECT_NE(platform::IconIdentityForTesting(IDR_SORTTYPE), life);

  constexpr UINT kTestIcon = 0x7E01;
  platform::RegisterPicture(PictureKind::Icon, kTestIcon, platform::FindPicture(PictureKind::Icon, IDR_LIFETYPE));
  const std::int64_t first = platform::IconIdentityForTesting(kTestIcon);
  const std::vector<SIZE> sizes = platform::IconSizesForTesting(kTestIcon);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_TRUE(Holds(sizes, 32));
  EXPECT_EQ(platform::IconIdentityForTesting(kTestIcon), first);
  platform::RegisterPicture(PictureKind::Icon, kTestIcon, platform::FindPicture(PictureKind::Icon, IDR_SORTTYPE));
  EXPECT_EQ(platform::IconSizesForTesting(kTestIcon).size(), 2u);
}

}  // namespace

namespace {

// Each size of the main window's icon is a square PNG of its size whose rounded corners let
// the desktop show through and whose middle is the icon's opaque ground.
TEST(Icons, TheWindowIconsSizesArePngsWithAnAlphaChannel) {
  const std::vector<std::span<const unsigned char>> files = platform::FindIconSizes(IDR_LIFETYPE);
  std::vector<int> sides;
  for (std::span<const unsigned char> file : files) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(file.data(), int(file.size()), "PNG"));
    SCOPED_TRACE(image.width());
    sides.push_back(image.width());
    EXPECT_EQ(image.height(), image.width());
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 255) << "a corner";
    EXPECT_LT(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255) << "a corner";
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), 0xFF000000u) << "the black ground";
  }
  EXPECT_EQ(sides, (std::vector<int>{16, 22, 24, 32, 48, 64, 96, 128, 256, 512}));
  EXPECT_TRUE(platform::FindIconSizes(IDR_SORTTYPE).empty());
}

}  // namespace
