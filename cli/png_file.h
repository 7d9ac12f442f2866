#pragma once
// Pictures as PNG files: opaque 8-bit RGB.

#include <string>

#include "platform/gdi/bitmap.h"

// The PNG encoding of the bitmap's pixels; std::runtime_error when the encoder fails.
std::string EncodePng(const platform::Bitmap& bitmap);
