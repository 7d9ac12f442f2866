// The event loop with idle processing. An event filter on the application notices the events
// that can change what menus and bars show and schedules one zero-time timer; when that fires,
// everything that came in has been handled, and the idle work runs. Painting, layout and the
// timer's own event are not such events, so the loop does not keep itself busy. Nor are the ticks
// of window timers: the program's timers repaint, and what menus and bars show changes by input,
// commands and posted messages, each of which starts an idle pass of its own. A view animating at
// 50 Hz would otherwise run the idle work 50 times a second for nothing.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_timer.h"

namespace platform::qt {
namespace {

class IdleDriver : public QObject {
 public:
  explicit IdleDriver(const std::function<void()>& onIdle) : m_onIdle(onIdle) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { RunIdle(); });
    qApp->installEventFilter(this);
    m_timer.start();  // the first idle pass, once the loop has started
  }
  ~IdleDriver() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_bInIdle && !m_timer.isActive() && watched != &m_timer && Counts(event->type()) &&
        !(event->type() == QEvent::Timer && IsWindowTimerObject(watched)))
      m_timer.start();
    return false;
  }

 private:
  static bool Counts(QEvent::Type type) {
    switch (type) {
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::LayoutRequest:
      case QEvent::Polish:
      case QEvent::PolishRequest:
      case QEvent::ChildPolished:
      case QEvent::ActionChanged:
      case QEvent::ActionAdded:
      case QEvent::ActionRemoved:
      case QEvent::DeferredDelete:
        return false;
      default:
        return true;
    }
  }

  void RunIdle() {
    m_bInIdle = true;
    m_onIdle();
    m_bInIdle = false;
  }

  const std::function<void()>& m_onIdle;
  QTimer m_timer;
  bool m_bInIdle = false;
};

}  // namespace

int QtAppBackend::RunEventLoop(const std::function<void()>& onIdle) {
  IdleDriver driver(onIdle);
  return QApplication::exec();
}

}  // namespace platform::qt
