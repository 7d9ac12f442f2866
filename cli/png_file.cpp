/*
 * Packs a bitmap's pixels into RGB bytes and encodes them as a PNG in memory with libpng's
 * simplified API.
 */
#include "cli/png_file.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

std::string EncodePng(const platform::Bitmap& bitmap) {
  std::vector<std::uint8_t> rgb(std::size_t(bitmap.width) * std::size_t(bitmap.height) * 3);
  std::size_t i = 0;
  for (std::uint32_t pixel : bitmap.pixels) {  // 0x00RRGGBB
    rgb[i++] = std::uint8_t(pixel >> 16);
    rgb[i++] = std::uint8_t(pixel >> 8);
    rgb[i++] = std::uint8_t(pixel);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(bitmap.width);
  image.height = png_uint_32(bitmap.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // Without a buffer, this call only reports the size needed; the second one fills a string of
  // that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  // The second call leaves the number of bytes written in size.
  bytes.resize(size);
  return bytes;
}
