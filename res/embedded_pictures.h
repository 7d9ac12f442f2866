#pragma once
// The picture files of res/pictures, built into the program at build time (see
// tools/embed_files.cmake); each function gives the whole file's bytes.

#include <span>

namespace res::pictures {
std::span<const unsigned char> toolbar_bmp();  // bitmap 128
std::span<const unsigned char> life_ico();     // icon 128
std::span<const unsigned char> sort_ico();     // icon 129
std::span<const unsigned char> cell_cur();     // cursor 131
// The program's icon in the sizes of the desktop's icon theme, with an alpha channel.
std::span<const unsigned char> kestrune_16_png();
std::span<const unsigned char> kestrune_22_png();
std::span<const unsigned char> kestrune_24_png();
std::span<const unsigned char> kestrune_32_png();
std::span<const unsigned char> kestrune_48_png();
std::span<const unsigned char> kestrune_64_png();
std::span<const unsigned char> kestrune_96_png();
std::span<const unsigned char> kestrune_128_png();
std::span<const unsigned char> kestrune_256_png();
std::span<const unsigned char> kestrune_512_png();
}  // namespace res::pictures
