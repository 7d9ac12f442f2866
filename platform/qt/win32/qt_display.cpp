/*
 * Turns Qt's screen signals into WM_DISPLAYCHANGE messages and reports the desktop's extent. A
 * watcher owned by the application hears the signals and queues a single notification, which runs
 * from the event loop on the watcher's thread.
 */
#include "platform/qt/win32/qt_display.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/ddraw/display_change.h"
#include "platform/qt/qt_backend.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_display.h"
#include "platform/win32/window_manage.h"

namespace platform::qt {
namespace {

void SendDisplayChange() {
  // Done before any message goes out, so a window handling WM_DISPLAYCHANGE already finds its
  // surfaces lost.
  ddraw::MarkAllSurfacesLost();  // surfaces made for the old display no longer fit it
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  const LPARAM size = MAKELPARAM(WORD(primary->size().width()), WORD(primary->size().height()));
  for (HWND hWnd : TopLevelWindows()) SendMessage(hWnd, WM_DISPLAYCHANGE, WPARAM(primary->depth()), size);
}

class DisplayWatcher : public QObject {
 public:
  explicit DisplayWatcher(QGuiApplication* app) : QObject(app) {
    for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
      Watch(screen);
      Changed();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &DisplayWatcher::Changed);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &DisplayWatcher::Changed);
  }

 private:
  void Watch(QScreen* screen) {
    // UniqueConnection keeps a screen passed here twice from being connected twice.
    connect(screen, &QScreen::geometryChanged, this, &DisplayWatcher::Changed, Qt::UniqueConnection);
  }

  void Changed() {
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Cleared before sending, so that a change arriving while the windows handle this one
          // queues another round instead of being swallowed.
          m_pending = false;
          SendDisplayChange();
        },
        Qt::QueuedConnection);
  }

  bool m_pending = false;
};

}  // namespace

void WatchDisplays() {
  // The QPointer turns null when the application deletes its child watcher, so a later application
  // gets a new one.
  static QPointer<DisplayWatcher> watcher;
  if (watcher) return;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) watcher = new DisplayWatcher(app);
}

}  // namespace platform::qt

namespace platform {

// The primary surface stands for the whole desktop, so that every window lies on it.
SIZE qt::QtWin32Backend::ScreenSize() {
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return SIZE{0, 0};
  const QRect desktop = primary->virtualGeometry();
  // The right and bottom edges, not just the size: a desktop starting at x 100 and 1920 wide gives
  // 2020.
  return SIZE{desktop.x() + desktop.width(), desktop.y() + desktop.height()};
}

}  // namespace platform
