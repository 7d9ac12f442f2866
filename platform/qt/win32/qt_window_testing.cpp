// The tests' reach into the widgets that host windows.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <utility>

#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/window_testing.h"

namespace platform {
namespace {
// Null means either that no live widget host has this window or that its frame widget is already
// gone, which the host's QPointer reports, so callers test one pointer.
QWidget* FrameOf(HWND hWnd) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  return host ? host->Frame() : nullptr;
}
}  // namespace

void SetFramePutObserverForTesting(FramePutObserver observer) { detail::FramePutTestObserver() = std::move(observer); }

void ResizeWindowFrameForTesting(HWND hWnd, int width, int height) {
  if (QWidget* frame = FrameOf(hWnd)) frame->resize(width, height);
}

void MoveWindowFrameForTesting(HWND hWnd, int x, int y) {
  if (QWidget* frame = FrameOf(hWnd)) frame->move(x, y);
}

SIZE WindowFrameSizeForTesting(HWND hWnd) {
  QWidget* frame = FrameOf(hWnd);
  return frame ? SIZE{frame->width(), frame->height()} : SIZE{0, 0};
}

// Reports the frame's size hint, not a minimum set on it; a plain widget without a layout hints -1
// by -1.
SIZE WindowFrameMinimumSizeForTesting(HWND hWnd) {
  QWidget* frame = FrameOf(hWnd);
  if (!frame) return SIZE{0, 0};
  const QSize hint = frame->minimumSizeHint();
  return SIZE{hint.width(), hint.height()};
}

Bitmap GrabClientForTesting(HWND hWnd) {
  qt::WidgetHost* host = qt::WidgetHost::Of(hWnd);
  if (!host || !host->Client()) return Bitmap{};
  // The grab is in device pixels: at a ratio of 2, a 100 x 50 client gives 200 x 100.
  const QImage shot = host->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(shot.width(), shot.height());
  // QImage::pixel returns opaque alpha here, so the mask turns 0xFF102030 into 0x00102030.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) bitmap.At(x, y) = shot.pixel(x, y) & 0xFFFFFFu;
  return bitmap;
}

}  // namespace platform
