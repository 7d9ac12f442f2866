#pragma once
// Runs of 32-bit pixels written at the speed of the C library's block routines. A loop over
// std::fill stays one pixel per store at the build's optimisation level, which made clearing a
// client area ten times dearer than copying it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace platform {

static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a pixel run is filled as a run of wide characters");

// Sets count pixels from first on to pixel.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
  std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), count);
}

// Copies count pixels; the runs must not overlap.
inline void CopyPixels(std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
  std::memcpy(to, from, count * sizeof(std::uint32_t));
}

}  // namespace platform
