#pragma once
// Decoding of the picture resources: bitmaps (BMP), icons (ICO) and cursors (CUR) into plain
// images that the window system turns into toolbar buttons, window icons and pointers.
// Decoders check every size and offset against the bytes they are given and fail on anything
// they do not understand; they never read outside the input.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

// An uncompressed BMP file with 1 or 4 bits per pixel into out (0x00RRGGBB, top row first).
bool DecodeBitmapFile(std::span<const unsigned char> file, Bitmap* out);

// Toolbar pictures are drawn with black, dark grey, light grey and white standing for a button's
// text, shadow, face and highlight; this gives those pixels the colours of the current palette.
// Every other colour stays as drawn.
void MapToolBarColors(Bitmap& image, COLORREF btnText, COLORREF btnShadow, COLORREF btnFace, COLORREF btnHighlight);

// One image of an icon or cursor: the colours and the mask that says where the screen shows
// through. A monochrome image whose colour is white where the mask is set inverts the screen
// there; the program's pictures use no such pixels.
struct IconImage {
  Bitmap color;
  std::vector<std::uint8_t> mask;  // width * height entries, 1 = transparent
  POINT hotSpot{0, 0};             // cursors: the pixel that points

  bool IsTransparent(int x, int y) const {
    return mask[std::size_t(y) * std::size_t(color.width) + std::size_t(x)] != 0;
  }
};

// All images of an ICO or CUR file (1 or 4 bits per pixel), in the file's order; for a cursor
// each image carries its hot spot.
bool DecodeIconFile(std::span<const unsigned char> file, std::vector<IconImage>* out);

}  // namespace platform
