#pragma once
// A plain 32-bit image: what device contexts paint on, what surfaces hold and what a window shows.
// Pixels are 0x00RRGGBB (the display's format), row by row from the top; reading them back is
// how tests check painting.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/win32/types.h"

namespace platform {

// Memory for an image's pixels that something besides this process may read (a display server
// reading a window's image straight from shared memory), so that the pixels need no copy of their
// own on the way there. User-interface thread only.
class PixelMemory {
 public:
  // Never null: where no shared memory can be had, the heap serves.
  virtual void* Allocate(std::size_t bytes) = 0;
  virtual void Free(void* block, std::size_t bytes) = 0;
  // Returns once nothing else may still be reading the block, so that it can be written.
  virtual void BeforeWrite(const void* block) = 0;

 protected:
  ~PixelMemory() = default;
};

// The heap, or a PixelMemory. A copy of an image is the program's own and lives on the heap; an
// image moved (or swapped) keeps its memory.
template <class T>
struct PixelAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using propagate_on_container_copy_assignment = std::false_type;

  PixelMemory* memory = nullptr;  // null: the heap

  PixelAllocator() = default;
  explicit PixelAllocator(PixelMemory* m) : memory(m) {}
  template <class U>
  PixelAllocator(const PixelAllocator<U>& other) : memory(other.memory) {}

  T* allocate(std::size_t n) {
    return memory ? static_cast<T*>(memory->Allocate(n * sizeof(T))) : std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    memory ? memory->Free(p, n * sizeof(T)) : std::allocator<T>().deallocate(p, n);
  }
  PixelAllocator select_on_container_copy_construction() const { return PixelAllocator(); }
  template <class U>
  bool operator==(const PixelAllocator<U>& other) const {
    return memory == other.memory;
  }
};

using Pixels = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

struct Bitmap {
  int width = 0;
  int height = 0;
  Pixels pixels;  // width * height entries

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0x00FFFFFF, PixelMemory* memory = nullptr)
      : width(w > 0 ? w : 0),
        height(h > 0 ? h : 0),
        pixels(std::size_t(width) * std::size_t(height), fill, PixelAllocator<std::uint32_t>(memory)) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

  // Where the pixels may be read by something else, waits till they may be written.
  void BeforeWrite() const {
    if (PixelMemory* memory = pixels.get_allocator().memory; memory && !pixels.empty())
      memory->BeforeWrite(pixels.data());
  }
};

// The display's pixel value of a colour, and back.
constexpr std::uint32_t PixelFromColor(COLORREF c) {
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(std::uint32_t p) {
  return RGB(BYTE((p >> 16) & 0xFF), BYTE((p >> 8) & 0xFF), BYTE(p & 0xFF));
}

}  // namespace platform
