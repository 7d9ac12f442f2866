/*
 * Decodes BMP, ICO and CUR bytes into top-down images. Both public decoders read fields through
 * Bytes, let Dib::Parse check the header and load the colour table, and have Dib::Rows hand each
 * pixel's index to a callback. An icon image takes two passes of Rows, first the colours and then
 * the mask stored behind them. Results are built in locals and moved to the caller only on
 * success, so a failed decode leaves the caller's output unchanged.
 */
#include "platform/afx/resources/resource_images.h"

#include <array>
#include <optional>

namespace platform {
namespace {

// Pictures larger than this are not resources of ours; refusing them keeps a damaged header
// from asking for gigabytes.
constexpr std::int64_t kMaxSide = 4096;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian fields at an offset; nullopt past the end.
struct Bytes {
  std::span<const unsigned char> data;

  std::optional<std::uint32_t> U8(std::size_t at) const {
    if (at >= data.size()) return std::nullopt;
    return data[at];
  }
  std::optional<std::uint32_t> U16(std::size_t at) const {
    // Comparing at first and then subtracting cannot wrap around, whereas at + 2 could for a huge
    // offset.
    if (at > data.size() || data.size() - at < 2) return std::nullopt;
    return std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8);
  }
  std::optional<std::uint32_t> U32(std::size_t at) const {
    if (at > data.size() || data.size() - at < 4) return std::nullopt;
    return std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8) | (std::uint32_t(data[at + 2]) << 16) |
           (std::uint32_t(data[at + 3]) << 24);
  }
};

// Rows are padded to whole 32-bit words: 10 pixels of 4 bits make 40 bits, and (40 + 31) / 32 * 4
// gives 8 bytes.
std::size_t RowBytes(std::int64_t width, int bits) { return std::size_t((width * bits + 31) / 32 * 4); }

// The index of pixel x in a packed row of 1 or 4 bits per pixel, most significant bits first.
unsigned PackedIndex(const unsigned char* row, int x, int bits) {
  if (bits == 4) return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
  return (row[x / 8] >> (7 - x % 8)) & 0x01;
}

// A device-independent bitmap: header, colour table and bottom-up rows. rows is the number of
// rows to decode (icons store colours and mask in one header of double height).
struct Dib {
  int width = 0;
  int height = 0;
  int bits = 0;
  std::array<std::uint32_t, 16> palette{};
  std::size_t pixelsAt = 0;  // offset of the first stored row within the span

  static std::optional<Dib> Parse(Bytes b, std::size_t at, bool iconHeight) {
    auto size = b.U32(at);
    auto width = b.U32(at + 4);
    auto height = b.U32(at + 8);
    auto bits = b.U16(at + 14);
    auto compression = b.U32(at + 16);
    auto used = b.U32(at + 32);
    if (!size || *size < kInfoHeaderSize || !width || !height || !bits || !compression || !used) return std::nullopt;
    if (*compression != 0 || (*bits != 1 && *bits != 4)) return std::nullopt;
    std::int64_t w = std::int32_t(*width);
    std::int64_t h = std::int32_t(*height);
    if (iconHeight) h /= 2;
    // A negative height, which marks a top-down bitmap, is refused here, so Rows can rely on
    // bottom-up order and on a width and height of at least 1.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    // Zero stands for a full table, 2 colours at 1 bit or 16 at 4 bits. More than that is refused,
    // which keeps the loop below inside palette. With a shorter table the remaining entries stay
    // 0, so pixels that use them decode as black.
    std::uint32_t colours = *used ? *used : (1u << *bits);
    if (colours > (1u << *bits)) return std::nullopt;
    Dib dib;
    dib.width = int(w);
    dib.height = int(h);
    dib.bits = int(*bits);
    // The table is located by the header's own stated size, so headers longer than 40 bytes are
    // accepted too.
    std::size_t table = at + *size;
    for (std::uint32_t i = 0; i < colours; ++i) {
      auto bgr = b.U32(table + 4 * std::size_t(i));
      if (!bgr) return std::nullopt;
      dib.palette[i] = *bgr & 0x00FFFFFF;  // B, G, R, 0 in the file is 0x00RRGGBB read little-endian
    }
    dib.pixelsAt = table + 4 * std::size_t(colours);
    return dib;
  }

  // Decodes rows stored bottom-up from offset at with bitsPerPixel; false if they do not fit.
  template <typename Put>
  bool Rows(Bytes b, std::size_t at, int bitsPerPixel, Put put) const {
    std::size_t stride = RowBytes(width, bitsPerPixel);
    // Dividing the bytes left by the stride avoids a product that might overflow. The stride is at
    // least 4 because Parse admits no width below 1.
    if (at > b.data.size() || (b.data.size() - at) / stride < std::size_t(height)) return false;
    for (int stored = 0; stored < height; ++stored) {
      const unsigned char* row = b.data.data() + at + std::size_t(stored) * stride;
      int y = height - 1 - stored;
      for (int x = 0; x < width; ++x) put(x, y, PackedIndex(row, x, bitsPerPixel));
    }
    return true;
  }
};

// Decodes the image that one 16-byte directory entry points to. Its dimensions come from the
// image's own header, not from the entry. On failure out may be partly filled, which is harmless
// because DecodeIconFile then drops the whole list.
bool DecodeIconEntry(Bytes file, std::size_t entryAt, bool cursor, IconImage* out) {
  auto hotX = file.U16(entryAt + 4);
  auto hotY = file.U16(entryAt + 6);
  auto length = file.U32(entryAt + 8);
  auto offset = file.U32(entryAt + 12);
  if (!hotX || !hotY || !length || !offset) return false;
  if (*offset > file.data.size() || file.data.size() - *offset < *length) return false;
  // Narrowing the view to this entry's bytes keeps a damaged image from reading into its
  // neighbours.
  Bytes image{file.data.subspan(*offset, *length)};
  auto dib = Dib::Parse(image, 0, true);
  if (!dib) return false;
  out->color = Bitmap(dib->width, dib->height, 0);
  out->mask.assign(std::size_t(dib->width) * std::size_t(dib->height), 0);
  bool colours = dib->Rows(image, dib->pixelsAt, dib->bits,
                           [&](int x, int y, unsigned i) { out->color.At(x, y) = dib->palette[i]; });
  // The mask rows follow the colour rows directly: at 32 x 32 with 4 bits, the colours take 16 *
  // 32 = 512 bytes.
  std::size_t maskAt = dib->pixelsAt + RowBytes(dib->width, dib->bits) * std::size_t(dib->height);
  bool mask = colours && dib->Rows(image, maskAt, 1, [&](int x, int y, unsigned bit) {
    out->mask[std::size_t(y) * std::size_t(dib->width) + std::size_t(x)] = std::uint8_t(bit);
  });
  out->hotSpot = cursor ? POINT{LONG(*hotX), LONG(*hotY)} : POINT{0, 0};
  return mask;
}

}  // namespace

bool DecodeBitmapFile(std::span<const unsigned char> file, Bitmap* out) {
  Bytes b{file};
  auto pixelsAt = b.U32(10);
  // The size test stands before the signature test, so file[0] and file[1] are read only when they
  // exist.
  if (file.size() < 14 || file[0] != 'B' || file[1] != 'M' || !pixelsAt) return false;
  auto dib = Dib::Parse(b, 14, false);
  if (!dib) return false;
  Bitmap image(dib->width, dib->height, 0);
  // Rows start at the offset the file header gives, not at dib->pixelsAt, so a gap after the
  // colour table does no harm.
  if (!dib->Rows(b, *pixelsAt, dib->bits, [&](int x, int y, unsigned i) { image.At(x, y) = dib->palette[i]; }))
    return false;
  *out = std::move(image);
  return true;
}

void MapToolBarColors(Bitmap& image, COLORREF btnText, COLORREF btnShadow, COLORREF btnFace, COLORREF btnHighlight) {
  const std::pair<std::uint32_t, std::uint32_t> map[] = {
      {0x000000, PixelFromColor(btnText)},
      {0x808080, PixelFromColor(btnShadow)},
      {0xC0C0C0, PixelFromColor(btnFace)},
      {0xFFFFFF, PixelFromColor(btnHighlight)},
  };
  for (std::uint32_t& pixel : image.pixels) {
    for (const auto& [from, to] : map) {
      if (pixel == from) {
        pixel = to;
        // Each pixel is mapped once. Without the break, black turned into 0x808080 by btnText
        // would match the next entry and become the shadow colour.
        break;
      }
    }
  }
}

bool DecodeIconFile(std::span<const unsigned char> file, std::vector<IconImage>* out) {
  Bytes b{file};
  auto reserved = b.U16(0);
  auto type = b.U16(2);
  auto count = b.U16(4);
  if (!reserved || !type || !count || *reserved != 0 || (*type != 1 && *type != 2) || *count == 0) return false;
  std::vector<IconImage> images(*count);
  // One bad entry fails the whole file. Entries follow the 6-byte header, so the one with index 2
  // starts at 6 + 32 = 38.
  for (std::uint32_t i = 0; i < *count; ++i)
    if (!DecodeIconEntry(b, 6 + 16 * std::size_t(i), *type == 2, &images[i])) return false;
  *out = std::move(images);
  return true;
}

}  // namespace platform
