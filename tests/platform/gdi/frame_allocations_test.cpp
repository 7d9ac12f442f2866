// Counts the heap allocations this thread makes, by replacing every global operator new and delete
// of this test program with ones over malloc and free (all of them, so that no block is made by one
// allocator and given back to another), to show what a frame's handles cost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

// Under ThreadSanitizer the allocations Qt's libraries make themselves are left out of its checks
// (tests/tsan.supp); replaced, they would all be made from here instead and checked. Under
// AddressSanitizer, replaced ones would hide a new given back by the wrong delete anywhere in this
// program. Those builds count nothing and leave this test to the plain one.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define KESTRUNE_COUNTS_ALLOCATIONS 0
#else
#define KESTRUNE_COUNTS_ALLOCATIONS 1
#endif

namespace {

thread_local long t_allocations = 0;

}  // namespace

#if KESTRUNE_COUNTS_ALLOCATIONS
namespace {

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  ++t_allocations;
  if (size == 0) size = 1;
  if (alignment > alignof(std::max_align_t))
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  return std::malloc(size);
}
void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  if (void* block = Allocate(size, alignment)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, std::size_t(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, std::size_t(a));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
#endif

namespace {

// The handles the Life scene makes and gives back around each frame's drawing.
void FrameOfHandles(platform::Bitmap& image, CBrush& cells) {
  HDC hdc = platform::CreateBitmapDC(&image);
  CDC& dc = *CDC::FromHandle(hdc);
  CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
  cells.DeleteObject();
  cells.CreateSolidBrush(RGB(0, 0, 255));
  CBrush* old_brush = dc.SelectObject(&cells);
  CPen* old_pen = dc.SelectObject(&pen);
  dc.MoveTo(0, 0);
  dc.LineTo(3, 3);
  dc.SelectObject(old_pen);
  dc.SelectObject(old_brush);
  platform::DeleteBitmapDC(hdc);
}

TEST(FrameAllocations, AFramesHandlesAllocateNothingOnceTheTablesHaveGrown) {
  if (!KESTRUNE_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are counted in the plain build only";
  platform::Bitmap image(4, 4);
  CBrush cells;
  FrameOfHandles(image, cells);  // the tables' first slots, the stock objects' wrappers
  const long before = t_allocations;
  for (int frame = 0; frame < 100; ++frame) FrameOfHandles(image, cells);
  EXPECT_EQ(t_allocations - before, 0);
  EXPECT_EQ(image.At(1, 1), 0xC0C0C0u);  // the frames did draw
}

}  // namespace
