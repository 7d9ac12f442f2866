#include <gtest/gtest.h>

#include <semaphore>
#include <thread>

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

}  // namespace
