/*
 * Checks that the pixels of a shown window are not overwritten while a display server may still be
 * reading them. A fake PixelMemory stands in for the shared memory: Read records a block's bytes,
 * and BeforeWrite ends that read and compares the bytes. The first test tries the fake together
 * with Bitmap's copy and move. The fixture then puts the fake under a real window, whose image is
 * handed out, painted and resized while a read is pending.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "platform/win32/window_display.h"
#include "platform/win32/window_testing.h"
#include "support/window_test.h"

namespace {

using testing_support::DrainEvents;
using testing_support::MessageLogWnd;
using testing_support::WindowTest;

// Memory that a pretend display server reads: Read takes a block as a put would, and whatever
// writes a block that is still being read, without waiting first, is counted as a torn write.
class ReadPixelMemory : public platform::PixelMemory {
 public:
  void* Allocate(std::size_t bytes) override {
    void* block = ::operator new(bytes);
    live[block] = bytes;
    return block;
  }
  void Free(void* block, std::size_t bytes) override {
    // Giving a block back counts as a write too, so freeing an image that is still being read ends
    // its read and is checked like any other write.
    BeforeWrite(block);
    EXPECT_EQ(live[block], bytes);
    live.erase(block);
    ::operator delete(block, bytes);
  }
  // Counts the call even when nobody reads the block. A pending read ends here, and bytes that
  // differ from those recorded were changed before this call.
  void BeforeWrite(const void* block) override {
    ++waits;
    auto read = reading.find(block);
    if (read == reading.end()) return;
    if (std::memcmp(block, read->second.data(), read->second.size()) != 0) ++tornWrites;
    reading.erase(read);
  }
  void Read(const platform::Bitmap& image) {
    // Keeps a copy of the bytes, four per pixel, for BeforeWrite to compare with later; a second
    // read of the same block replaces the first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.pixels.data());
    reading[image.pixels.data()].assign(bytes, bytes + image.pixels.size() * 4);
  }
  bool Holds(const platform::Bitmap& image) const { return live.count(image.pixels.data()) != 0; }

  std::map<const void*, std::size_t> live;
  std::map<const void*, std::vector<unsigned char>> reading;
  int waits = 0;
  int tornWrites = 0;
};

TEST(PixelMemory, ACopyIsTheProgramsOwnAndAMoveKeepsTheMemory) {
  ReadPixelMemory memory;
  {
    platform::Bitmap shared(8, 4, 0x123456, &memory);
    ASSERT_TRUE(memory.Holds(shared));
    // The copy's pixels lie outside this memory although they are equal, so it can be kept and
    // changed without waiting for a reader.
    const platform::Bitmap copy = shared;
    EXPECT_FALSE(memory.Holds(copy));
    EXPECT_EQ(copy.pixels, shared.pixels);
    platform::Bitmap assigned(8, 4, 0, &memory);
    assigned = copy;  // keeps its own memory
    EXPECT_TRUE(memory.Holds(assigned));
    const std::uint32_t* block = shared.pixels.data();
    platform::Bitmap moved;
    moved = std::move(shared);
    EXPECT_EQ(moved.pixels.data(), block);
    memory.Read(moved);
    // Pixel 0 goes from 0x123456 to 0 after Read recorded it, so the BeforeWrite that follows
    // finds a difference and counts one torn write.
    moved.At(0, 0) = 0;  // written without asking first
    moved.BeforeWrite();
    EXPECT_EQ(memory.tornWrites, 1) << "the fake must see a write that did not wait";
    memory.tornWrites = 0;
  }
  EXPECT_TRUE(memory.live.empty()) << "every block is given back";
}

class ShownImageMemory : public WindowTest {
 protected:
  void SetUp() override {
    // Installed before the window is made, so that the window's image comes from this memory.
    platform::SetShownImageMemoryForTesting(&memory);
    ASSERT_TRUE(wnd.CreateTopLevel(40, 30));
    DrainEvents();
  }
  void TearDown() override {
    // The window goes while the fake is still installed; the check for leftover blocks comes last,
    // when its image must have been returned.
    if (wnd.m_hWnd) wnd.DestroyWindow();
    platform::SetShownImageMemoryForTesting(nullptr);
    WindowTest::TearDown();
    EXPECT_TRUE(memory.live.empty()) << "a shown image was not given back";
  }
  ReadPixelMemory memory;
  MessageLogWnd wnd;
};

// Each way the window system writes a shown image waits first for whoever still reads it.
TEST_F(ShownImageMemory, EveryWriteWaitsTillTheImageIsReadAndResizesGiveBack) {
  enum class Write { kHandOut, kPaint, kResize };
  const struct {
    Write write;
    const char* name;
  } cases[] = {{Write::kHandOut, "hand-out"}, {Write::kPaint, "paint"}, {Write::kResize, "resize"}};
  int width = 40;
  for (const auto& c : cases) {
    const platform::Bitmap* shown = platform::ShownPixels(wnd.m_hWnd);
    ASSERT_TRUE(shown && memory.Holds(*shown)) << c.name;
    const int waits = memory.waits;
    memory.Read(*shown);
    switch (c.write) {
      case Write::kHandOut: {
        // The fill writes the pixels directly and calls no BeforeWrite, so the wait has to happen
        // inside ShownImage, before it returns.
        platform::Bitmap* image = platform::ShownImage(wnd.m_hWnd);
        std::fill(image->pixels.begin(), image->pixels.end(), 0x00ABCDEF);
        break;
      }
      case Write::kPaint:
        wnd.InvalidateRect(nullptr, TRUE);  // the default paint erases the background
        DrainEvents();
        // The hand-out case left 0x00ABCDEF in the pixels, so white here shows that the erase
        // really wrote to the image.
        EXPECT_EQ(shown->At(0, 0), 0x00FFFFFFu) << c.name;
        break;
      case Write::kResize:
        width += 20;
        platform::ResizeWindowFrameForTesting(wnd.m_hWnd, width, 50);
        DrainEvents();
        EXPECT_EQ(memory.live.size(), 1u) << "the old image is given back";
        break;
    }
    // Looked up again, because a resize may have replaced what the earlier pointer referred to.
    shown = platform::ShownPixels(wnd.m_hWnd);
    EXPECT_TRUE(memory.Holds(*shown)) << c.name;
    EXPECT_GT(memory.waits, waits) << c.name;
    EXPECT_TRUE(memory.reading.empty()) << c.name;
    EXPECT_EQ(memory.tornWrites, 0) << c.name;
  }
}

}  // namespace
