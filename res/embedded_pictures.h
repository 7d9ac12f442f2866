#pragma once
// The picture files of res/pictures, built into the program at build time (see
// tools/embed_files.cmake); each function gives the whole file's bytes.

#include <span>

namespace res::pictures {
std::span<const unsigned char> toolbar_bmp();  // bitmap 128
std::span<const unsigned char> life_ico();     // icon 128
std::span<const unsigned char> sort_ico();     // icon 129
std::span<const unsigned char> cell_cur();     // cursor 131
}  // namespace res::pictures
