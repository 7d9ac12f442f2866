#include "platform/afx/resources/resource_images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Writer {
  std::vector<unsigned char> bytes;
  Writer& U8(unsigned v) {
    bytes.push_back((unsigned char)(v));
    return *this;
  }
  Writer& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8); }
  Writer& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  Writer& Info(int width, int height, int bits, int colours) {
    return U32(40)
        .U32(std::uint32_t(width))
        .U32(std::uint32_t(height))
        .U16(1)
        .U16(unsigned(bits))
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(std::uint32_t(colours))
        .U32(0);
  }
  Writer& Colour(std::uint32_t rgb) { return U8(rgb & 0xFF).U8((rgb >> 8) & 0xFF).U8(rgb >> 16).U8(0); }
};

// A 3 x 2 picture at 4 bits per pixel: top row indices 1 2 3, bottom row 4 0 1.
std::vector<unsigned char> SmallBitmap() {
  Writer w;
  w.U8('B').U8('M').U32(14 + 40 + 5 * 4 + 8).U32(0).U32(14 + 40 + 5 * 4);
  w.Info(3, 2, 4, 5);
  for (std::uint32_t c : {0x000000u, 0x112233u, 0x445566u, 0x778899u, 0xC0C0C0u}) w.Colour(c);
  w.U8(0x40).U8(0x10).U8(0).U8(0);  // bottom row first, padded to 4 bytes
  w.U8(0x12).U8(0x30).U8(0).U8(0);
  return w.bytes;
}

// A 8 x 2 monochrome cursor with its hot spot at (3, 1): top row black at x 0..3, the rest clear.
std::vector<unsigned char> SmallCursor() {
  Writer w;
  w.U16(0).U16(2).U16(1);
  w.U8(8).U8(2).U8(2).U8(0).U16(3).U16(1).U32(40 + 8 + 16).U32(6 + 16);
  w.Info(8, 4, 1, 2).Colour(0x000000).Colour(0xFFFFFF);
  w.U32(0).U32(0);               // colours, bottom row first: all black
  w.U8(0xFF).U8(0).U8(0).U8(0);  // mask of the bottom row: all clear
  w.U8(0x0F).U8(0).U8(0).U8(0);  // mask of the top row: x 0..3 drawn
  return w.bytes;
}

TEST(DecodeBitmapFile, PixelsTopRowFirstInPaletteColours) {
  platform::Bitmap image;
  ASSERT_TRUE(platform::DecodeBitmapFile(SmallBitmap(), &image));
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, (platform::Pixels{0x112233, 0x445566, 0x778899, 0xC0C0C0, 0x000000, 0x112233}));
}

TEST(DecodeIconFile, CursorMaskAndHotSpot) {
  std::vector<platform::IconImage> images;
  ASSERT_TRUE(platform::DecodeIconFile(SmallCursor(), &images));
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].hotSpot.x, 3);
  EXPECT_EQ(images[0].hotSpot.y, 1);
  std::string mask;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) mask += images[0].IsTransparent(x, y) ? '.' : 'X';
  EXPECT_EQ(mask,
            "XXXX........"
            "....");
}

// Every cut-off file is refused, and never read past its end (the sanitizer build checks that).
TEST(Decoders, RefuseEveryTruncatedFile) {
  const std::vector<unsigned char> bitmap = SmallBitmap(), cursor = SmallCursor();
  for (std::size_t n = 0; n < bitmap.size(); ++n) {
    std::vector<unsigned char> cut(bitmap.begin(), bitmap.begin() + std::ptrdiff_t(n));
    platform::Bitmap image;
    EXPECT_FALSE(platform::DecodeBitmapFile(cut, &image)) << n;
  }
  for (std::size_t n = 0; n < cursor.size(); ++n) {
    std::vector<unsigned char> cut(cursor.begin(), cursor.begin() + std::ptrdiff_t(n));
    std::vector<platform::IconImage> images;
    EXPECT_FALSE(platform::DecodeIconFile(cut, &images)) << n;
  }
}

TEST(Decoders, RefuseWhatTheyDoNotUnderstand) {
  const struct {
    std::size_t offset;
    unsigned char value;
  } damage[] = {
      {0, 'X'},        // not a bitmap file
      {14 + 14, 8},    // 8 bits per pixel
      {14 + 16, 2},    // compressed
      {14 + 7, 0x80},  // negative width
      {14 + 32, 17},   // more colours than 4 bits can index
  };
  for (const auto& d : damage) {
    std::vector<unsigned char> file = SmallBitmap();
    file[d.offset] = d.value;
    platform::Bitmap image;
    EXPECT_FALSE(platform::DecodeBitmapFile(file, &image)) << d.offset;
  }
}

TEST(MapToolBarColors, OnlyTheFourButtonColoursChange) {
  platform::Bitmap image(6, 1);
  image.pixels = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x00FF00, 0xC0C0C1};
  platform::MapToolBarColors(image, RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0));
  EXPECT_EQ(image.pixels, (platform::Pixels{0x010000, 0x020000, 0x030000, 0x040000, 0x00FF00, 0xC0C0C1}));
}

}  // namespace
