// What the toolkit is asked to repaint: a paint that drew nothing and a blit of the frame already
// shown ask for nothing; a blit that changed a few pixels asks for the rows they lie in.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

#include "platform/ddraw/ddraw.h"
#include "platform/gdi/dc.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/window_display.h"
#include "support/window_test.h"

namespace {

using testing_support::DrainEvents;
using testing_support::MessageLogWnd;

// Records the region of every paint event of the window's client widget.
class PaintLog : public QObject {
 public:
  std::vector<QRegion> regions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // False lets the event go on to the widget, which still paints.
    return false;
  }
};

class Repaint : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.CreateTopLevel(40, 30));
    // This must come before the filter is installed, or the paint from showing the window would be
    // logged as the test's own.
    DrainEvents();  // the first paint after showing
    platform::qt::WidgetHost::Of(wnd.m_hWnd)->Client()->installEventFilter(&log);
  }
  void TearDown() override {
    wnd.DestroyWindow();
    WindowTest::TearDown();
  }
  // Returns the paint events that `change` leads to. Requests to repaint wait in Qt's event queue,
  // so the events are drained before the log is read; clearing it first drops what earlier steps
  // left there.
  std::vector<QRegion> PaintsAfter(const std::function<void()>& change) {
    log.regions.clear();
    change();
    DrainEvents();
    return log.regions;
  }
  // Paints directly between BeginPaint and EndPaint, without waiting for a WM_PAINT, so a test
  // decides exactly what is drawn.
  void PaintWith(const std::function<void(CDC&)>& draw) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(wnd.m_hWnd, &ps);
    draw(*CDC::FromHandle(hdc));
    EndPaint(wnd.m_hWnd, &ps);
  }
  MessageLogWnd wnd;
  PaintLog log;
};

TEST_F(Repaint, APaintThatDrawsNothingAsksForNoRepaintAndOneThatDrawsDoes) {
  EXPECT_TRUE(PaintsAfter([&] { PaintWith([](CDC&) {}); }).empty());
  const auto regions = PaintsAfter([&] { PaintWith([](CDC& dc) { dc.FillSolidRect(3, 4, 2, 2, RGB(255, 0, 0)); }); });
  ASSERT_EQ(regions.size(), 1u);
  // Tests that the region contains the rectangle, not that it equals it: the toolkit may be asked
  // for more than was drawn.
  EXPECT_TRUE(regions[0].contains(QRect(3, 4, 2, 2)));
}

TEST_F(Repaint, ABlitAsksForTheRowsItChangedOnly) {
  IDirectDraw7* dd = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(wnd.m_hWnd, DDSCL_NORMAL), DD_OK);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  IDirectDrawSurface7 *primary = nullptr, *back = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
  // The descriptor is used again for the back surface, which needs an explicit size; the primary
  // surface took none.
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = 40;
  desc.dwHeight = 30;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  ASSERT_EQ(dd->CreateSurface(&desc, &back, nullptr), DD_OK);
  IDirectDrawClipper* clipper = nullptr;
  ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
  ASSERT_EQ(clipper->SetHWnd(0, wnd.m_hWnd), DD_OK);
  ASSERT_EQ(primary->SetClipper(clipper), DD_OK);
  POINT origin{0, 0};
  ClientToScreen(wnd.m_hWnd, &origin);
  // The primary surface is addressed in screen coordinates, so the 40 × 30 client area is shifted
  // by its origin on the screen.
  RECT dest{origin.x, origin.y, origin.x + 40, origin.y + 30};
  // Fills the back surface with white and sets one blue pixel at (x, y); a negative x leaves the
  // frame all white.
  auto paintBack = [&](int x, int y) {
    HDC hdc = nullptr;
    ASSERT_EQ(back->GetDC(&hdc), DD_OK);
    CDC::FromHandle(hdc)->FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    if (x >= 0) CDC::FromHandle(hdc)->FillSolidRect(x, y, 1, 1, RGB(0, 0, 255));
    back->ReleaseDC(hdc);
  };
  auto blit = [&] { EXPECT_EQ(primary->Blt(&dest, back, nullptr, DDBLT_WAIT, nullptr), DD_OK); };

  paintBack(-1, -1);
  // Brings the white frame on screen as the one later blits are compared with. What it repaints
  // does not matter here.
  PaintsAfter(blit);
  EXPECT_TRUE(PaintsAfter(blit).empty()) << "the same frame again";
  paintBack(7, 20);
  const auto regions = PaintsAfter(blit);
  ASSERT_EQ(regions.size(), 1u);
  // The previous frame was white all over, so the blue pixel is the whole difference and the
  // region shrinks to 1 × 1 around it.
  EXPECT_EQ(regions[0].boundingRect(), QRect(7, 20, 1, 1));
  // Image pixels hold red in the high byte, so blue is 0x0000FF, while the COLORREF RGB(0, 0, 255)
  // is 0xFF0000.
  EXPECT_EQ(platform::ShownImage(wnd.m_hWnd)->At(7, 20), 0x0000FFu);

  // Each object is given back, the DirectDraw object last, since the leak check would report one
  // left alive.
  clipper->Release();
  back->Release();
  primary->Release();
  dd->Release();
}

}  // namespace
