#include <gtest/gtest.h>

#include <semaphore>
#include <thread>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi_testing.h"

namespace {

using gdi_test::Canvas;

TEST(SelectObject, ReturnsTheReplacedPenAndBrush) {
  CPen first(PS_SOLID, 1, RGB(1, 0, 0)), second(PS_SOLID, 1, RGB(2, 0, 0));
  CBrush brush;
  ASSERT_TRUE(brush.CreateSolidBrush(RGB(3, 0, 0)));
  Canvas canvas;
  CPen* stock = canvas.dc->SelectObject(&first);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->GetSafeHandle(), platform::gdi::StockObject(platform::gdi::Stock::BlackPen));
  EXPECT_EQ(canvas.dc->SelectObject(&second), &first);  // the owning wrapper, not a copy
  EXPECT_EQ(canvas.dc->SelectObject(stock), &second);
  EXPECT_EQ(canvas.dc->SelectObject(&brush)->GetSafeHandle(),
            platform::gdi::StockObject(platform::gdi::Stock::WhiteBrush));
  CPen empty;
  EXPECT_EQ(canvas.dc->SelectObject(&empty), nullptr);
}

TEST(GdiObjects, ASelectedObjectIsNotDeletedAndEveryObjectIsGivenBackOnce) {
  const int before = platform::gdi::LiveObjectCount();
  {
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(0, 0, 9)));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), before + 1);
    platform::Bitmap image(4, 4);
    HDC hdc = platform::CreateBitmapDC(&image);
    CDC::FromHandle(hdc)->SelectObject(&brush);
    HGDIOBJ handle = brush.Detach();
    EXPECT_FALSE(DeleteObject(handle));  // still selected, still usable
    CDC::FromHandle(hdc)->Ellipse(0, 0, 4, 4);
    EXPECT_EQ(image.At(1, 1), 0x000009u);
    platform::DeleteBitmapDC(hdc);
    EXPECT_TRUE(DeleteObject(handle));
    EXPECT_FALSE(DeleteObject(handle));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), before);
    EXPECT_TRUE(brush.CreateSolidBrush(RGB(1, 1, 1)));
    EXPECT_FALSE(brush.CreateSolidBrush(RGB(1, 1, 1)));  // already holds one
    EXPECT_TRUE(
        DeleteObject(platform::gdi::StockObject(platform::gdi::Stock::WhiteBrush)));  // stock objects are never deleted
  }
  EXPECT_EQ(platform::gdi::LiveObjectCount(), before);
}

TEST(GdiObjects, CreationCanBeMadeToFail) {
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Brush, 1);
  CBrush failed;
  EXPECT_FALSE(failed.CreateSolidBrush(RGB(1, 2, 3)));
  EXPECT_EQ(failed.GetSafeHandle(), nullptr);
  EXPECT_TRUE(failed.CreateSolidBrush(RGB(1, 2, 3)));
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Pen, -1);
  EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), nullptr);
  EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), nullptr);
  platform::gdi::FailCreationForTesting(platform::gdi::Creation::Pen, 0);
  CPen pen;
  EXPECT_TRUE(pen.CreatePen(PS_SOLID, 1, 0));
  EXPECT_FALSE(CPen().CreatePen(5, 1, 0));  // only solid pens
}

TEST(DeviceContext, FromHandleGivesOneWrapperThatDiesWithTheHandle) {
  const int before = platform::gdi::LiveDcCount();
  platform::Bitmap image(4, 4);
  HDC hdc = platform::CreateBitmapDC(&image);
  EXPECT_EQ(platform::gdi::LiveDcCount(), before + 1);
  EXPECT_EQ(platform::BitmapOfDC(hdc), &image);
  CDC* wrapper = CDC::FromHandle(hdc);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(CDC::FromHandle(hdc), wrapper);
  EXPECT_EQ(wrapper->GetSafeHdc(), hdc);
  CDC permanent;
  EXPECT_TRUE(permanent.Attach(hdc));
  EXPECT_EQ(CDC::FromHandle(hdc), &permanent);
  EXPECT_EQ(permanent.Detach(), hdc);
  platform::DeleteBitmapDC(hdc);
  EXPECT_EQ(platform::gdi::LiveDcCount(), before);
  // A stale handle finds nothing and draws nothing.
  EXPECT_EQ(CDC::FromHandle(hdc), nullptr);
  EXPECT_EQ(platform::BitmapOfDC(hdc), nullptr);
  EXPECT_FALSE(LineTo(hdc, 3, 3));
  EXPECT_EQ(platform::CreateBitmapDC(nullptr), nullptr);
}

// A thread that drew on a device context finds its handle dead once another thread has deleted
// it, and another live handle is still found.
TEST(DeviceContext, AHandleDeletedOnAnotherThreadIsDeadForTheThreadThatUsedIt) {
  platform::Bitmap image(4, 4), other(4, 4);
  HDC hdc = platform::CreateBitmapDC(&image);
  HDC kept = platform::CreateBitmapDC(&other);
  std::binary_semaphore drawn{0}, deleted{0};
  std::thread painter([&] {
    EXPECT_TRUE(LineTo(hdc, 3, 0));
    drawn.release();
    deleted.acquire();
    EXPECT_FALSE(LineTo(hdc, 3, 3));
    EXPECT_EQ(platform::BitmapOfDC(hdc), nullptr);
    EXPECT_EQ(platform::BitmapOfDC(kept), &other);
  });
  drawn.acquire();
  platform::DeleteBitmapDC(hdc);
  deleted.release();
  painter.join();
  platform::DeleteBitmapDC(kept);
}

// A handle that was given back names nothing, even once a new object or device context of the same
// kind has taken its place in the tables.
TEST(GdiObjects, AGivenBackHandleStaysDeadWhenANewOneTakesItsPlace) {
  Canvas canvas;
  const int before = platform::gdi::LiveObjectCount();
  HPEN old_pen = CreatePen(PS_SOLID, 1, RGB(1, 0, 0));
  HBRUSH old_brush = CreateSolidBrush(RGB(2, 0, 0));
  ASSERT_TRUE(DeleteObject(old_pen));
  ASSERT_TRUE(DeleteObject(old_brush));
  platform::Bitmap image(4, 4);
  HDC old_dc = platform::CreateBitmapDC(&image);
  EXPECT_TRUE(LineTo(old_dc, 1, 0));  // this thread's last look-up, from here on
  platform::DeleteBitmapDC(old_dc);
  CPen pen(PS_SOLID, 1, RGB(3, 0, 0));
  CBrush brush;
  ASSERT_TRUE(brush.CreateSolidBrush(RGB(0, 0, 4)));
  HDC dc = platform::CreateBitmapDC(&image);
  EXPECT_NE(old_dc, dc);
  EXPECT_FALSE(LineTo(old_dc, 3, 3));
  EXPECT_EQ(CDC::FromHandle(old_dc), nullptr);
  EXPECT_EQ(platform::BitmapOfDC(old_dc), nullptr);
  for (HGDIOBJ stale : {HGDIOBJ(old_pen), HGDIOBJ(old_brush)}) {
    EXPECT_NE(stale, pen.GetSafeHandle());
    EXPECT_NE(stale, brush.GetSafeHandle());
    EXPECT_EQ(SelectObject(canvas.hdc, stale), nullptr);
    EXPECT_EQ(CGdiObject::FromHandle(stale), nullptr);
    EXPECT_FALSE(DeleteObject(stale));
    CPen wrapper;
    EXPECT_FALSE(wrapper.Attach(stale));
  }
  // The new ones work, and deleting the stale handles touched none of them.
  EXPECT_EQ(platform::gdi::LiveObjectCount(), before + 2);
  CDC::FromHandle(dc)->SelectObject(&brush);
  CDC::FromHandle(dc)->SelectObject(&pen);
  CDC::FromHandle(dc)->Ellipse(0, 0, 4, 4);
  EXPECT_EQ(image.At(0, 1), 0x030000u);
  EXPECT_EQ(image.At(1, 1), 0x000004u);
  platform::DeleteBitmapDC(dc);
}

// A pen or brush handle is no device context, and a device context no pen or brush.
TEST(GdiObjects, AHandleOfOneKindIsNoHandleOfTheOther) {
  Canvas canvas;
  CPen pen(PS_SOLID, 1, RGB(5, 0, 0));
  EXPECT_EQ(SelectObject(canvas.hdc, HGDIOBJ(canvas.hdc)), nullptr);
  EXPECT_FALSE(DeleteObject(HGDIOBJ(canvas.hdc)));
  EXPECT_EQ(CGdiObject::FromHandle(HGDIOBJ(canvas.hdc)), nullptr);
  EXPECT_FALSE(LineTo(reinterpret_cast<HDC>(pen.GetSafeHandle()), 3, 3));
  EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(pen.GetSafeHandle())), nullptr);
  EXPECT_TRUE(LineTo(canvas.hdc, 3, 0));  // both still live
  EXPECT_EQ(CPen::FromHandle(pen), &pen);
}

// FromHandle gives the owning wrapper as a pen or a brush only when it is one: a wrapper of a class
// made from CBrush is a brush, a bare CGdiObject holding a pen is no CPen.
TEST(GdiObjects, FromHandleGivesTheWrapperOnlyAsWhatItIs) {
  struct CellBrush : CBrush {};
  CellBrush cells;
  ASSERT_TRUE(cells.CreateSolidBrush(RGB(0, 0, 7)));
  CGdiObject bare;
  ASSERT_TRUE(bare.Attach(CreatePen(PS_SOLID, 1, RGB(7, 0, 0))));
  CPen pen(PS_SOLID, 1, RGB(8, 0, 0));
  EXPECT_EQ(CBrush::FromHandle(cells), &cells);
  EXPECT_EQ(CPen::FromHandle(reinterpret_cast<HPEN>(HGDIOBJ(cells))), nullptr);
  EXPECT_EQ(CGdiObject::FromHandle(bare.GetSafeHandle()), &bare);
  EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(bare.GetSafeHandle())), nullptr);
  EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(bare.GetSafeHandle())), nullptr);
  EXPECT_EQ(CPen::FromHandle(pen), &pen);
  EXPECT_EQ(CBrush::FromHandle(reinterpret_cast<HBRUSH>(HGDIOBJ(HPEN(pen)))), nullptr);
}

// An object selected into device contexts on several threads is not deleted until the last of them
// lets it go, and threads making, selecting and giving back their own objects at once leave
// nothing behind and each draws in its own colours.
TEST(GdiObjects, ObjectsSelectedAndGivenBackOnManyThreadsAtOnceAreCountedRight) {
  constexpr int kThreads = 4, kFrames = 400;
  const int objects_before = platform::gdi::LiveObjectCount(), dcs_before = platform::gdi::LiveDcCount();
  CBrush shared;
  ASSERT_TRUE(shared.CreateSolidBrush(RGB(0, 9, 0)));
  std::counting_semaphore<kThreads> selected{0};
  std::binary_semaphore tried{0};
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      platform::Bitmap image(4, 4);
      HDC holding = platform::CreateBitmapDC(&image);
      if (!SelectObject(holding, shared.GetSafeHandle())) ++wrong[t];
      selected.release();
      for (int frame = 0; frame < kFrames; ++frame) {
        const COLORREF colour = RGB(t + 1, frame % 200, 1);
        HDC hdc = platform::CreateBitmapDC(&image);
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush;
        brush.CreateSolidBrush(colour);
        CDC& dc = *CDC::FromHandle(hdc);
        CBrush* old_brush = dc.SelectObject(&brush);
        CPen* old_pen = dc.SelectObject(&pen);
        dc.Ellipse(0, 0, 4, 4);
        if (image.At(1, 1) != platform::PixelFromColor(colour) || image.At(0, 1) != platform::PixelFromColor(colour))
          ++wrong[t];
        if (dc.SelectObject(old_pen) != &pen || dc.SelectObject(old_brush) != &brush) ++wrong[t];
        platform::DeleteBitmapDC(hdc);
      }
      if (t == 0) tried.acquire();
      platform::DeleteBitmapDC(holding);
    });
  for (int t = 0; t < kThreads; ++t) selected.acquire();
  HGDIOBJ handle = shared.Detach();
  EXPECT_FALSE(DeleteObject(handle));  // selected on every thread
  tried.release();
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  EXPECT_TRUE(DeleteObject(handle));
  EXPECT_EQ(platform::gdi::LiveObjectCount(), objects_before);
  EXPECT_EQ(platform::gdi::LiveDcCount(), dcs_before);
}

}  // namespace
