/*
 * Turns the bytes of a monochrome .cur file into 32-bit pixels and a hot spot, using the
 * directory's first entry only. The headers, the size limits and the extent of the palette and
 * both bit planes are checked before a pixel is decoded. The output image is written after the
 * last check, so a failed read leaves it as it was.
 */
#include "platform/win32/cursor_file.h"

namespace platform {
namespace {

// Little-endian fields at an offset, every read checked against the end of the data.
class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}
  // The accessors below index without checking, so Has must be asked first. Subtracting from
  // m_size instead of adding to offset keeps a huge offset from wrapping round.
  bool Has(std::size_t offset, std::size_t count) const { return offset <= m_size && count <= m_size - offset; }
  std::uint32_t U16(std::size_t at) const { return std::uint32_t(m_data[at]) | std::uint32_t(m_data[at + 1]) << 8; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  // The leftmost pixel is the highest bit: x = 10 reads bit 5 of the row's second byte.
  bool Bit(std::size_t rowStart, int x) const { return (m_data[rowStart + std::size_t(x) / 8] >> (7 - x % 8)) & 1; }
  const unsigned char* At(std::size_t at) const { return m_data + at; }

 private:
  const unsigned char* m_data;
  std::size_t m_size;
};

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

}  // namespace

bool ReadCursorFile(const unsigned char* data, std::size_t size, CursorImage* image) {
  if (!data || !image) return false;
  Reader in(data, size);
  if (!in.Has(0, kDirectorySize + kEntrySize)) return false;
  if (in.U16(0) != 0 || in.U16(2) != 2 || in.U16(4) == 0) return false;  // reserved, type cursor, count
  const std::size_t entry = kDirectorySize;
  const LONG hotX = LONG(in.U16(entry + 4));
  const LONG hotY = LONG(in.U16(entry + 6));
  const std::size_t offset = in.U32(entry + 12);

  if (!in.Has(offset, kInfoHeaderSize) || in.U32(offset) < kInfoHeaderSize) return false;
  const std::int32_t width = std::int32_t(in.U32(offset + 4));
  const std::int32_t doubledHeight = std::int32_t(in.U32(offset + 8));  // image and mask together
  const std::uint32_t bitCount = in.U16(offset + 14);
  const std::uint32_t compression = in.U32(offset + 16);
  // A 32 × 32 cursor stores 64 here, as the mask is as tall as the image, so an odd value cannot
  // be split. The upper limits keep the size products below small.
  if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight % 2 || doubledHeight > 512) return false;
  if (bitCount != 1 || compression != 0) return false;
  const int height = doubledHeight / 2;

  // The header's first field is its own length, which may exceed 40, so the palette is found
  // through it.
  const std::size_t palette = offset + in.U32(offset);
  // Rows are padded to whole 32-bit words: width 32 takes 4 bytes, width 33 takes 8.
  const std::size_t stride = ((std::size_t(width) + 31) / 32) * 4;
  const std::size_t xorBits = palette + std::size_t(2 * 4);
  const std::size_t andBits = xorBits + stride * std::size_t(height);
  // The mask follows the colour bits directly with the same stride, so one check covers both
  // planes.
  if (!in.Has(palette, 8) || !in.Has(xorBits, 2 * stride * std::size_t(height))) return false;

  std::uint32_t colors[2];
  for (int i = 0; i < 2; ++i) {  // RGBQUAD: blue, green, red, unused
    const unsigned char* q = in.At(palette + std::size_t(i) * 4);
    // The fourth byte is no alpha, so full opacity is set here.
    colors[i] = 0xFF000000u | std::uint32_t(q[2]) << 16 | std::uint32_t(q[1]) << 8 | q[0];
  }
  image->width = width;
  image->height = height;
  image->hotSpot = POINT{hotX, hotY};
  image->argb.assign(std::size_t(width) * std::size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = std::size_t(height - 1 - y) * stride;  // rows are stored bottom-up
    for (int x = 0; x < width; ++x) {
      const bool transparent = in.Bit(andBits + row, x);
      const bool bit = in.Bit(xorBits + row, x);
      // Mask set: transparent, or the screen inverted, which a picture cursor shows as black.
      std::uint32_t pixel = transparent ? (bit ? 0xFF000000u : 0u) : colors[bit];
      image->argb[std::size_t(y) * std::size_t(width) + std::size_t(x)] = pixel;
    }
  }
  return true;
}

}  // namespace platform
