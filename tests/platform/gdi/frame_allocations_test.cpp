// Counts the heap allocations this thread makes, by replacing the global operator new of this test
// program (every other form of new ends in this one), to show what a frame's handles cost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace {
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++t_allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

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
  platform::Bitmap image(4, 4);
  CBrush cells;
  FrameOfHandles(image, cells);  // the tables' first slots, the stock objects' wrappers
  const long before = t_allocations;
  for (int frame = 0; frame < 100; ++frame) FrameOfHandles(image, cells);
  EXPECT_EQ(t_allocations - before, 0);
  EXPECT_EQ(image.At(1, 1), 0xC0C0C0u);  // the frames did draw
}

}  // namespace
