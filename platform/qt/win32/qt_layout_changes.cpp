// The count behind LayoutChanges: an event filter on the application sees every event delivered to
// an object of the user-interface thread before the object handles it, so the count has moved on
// before any handler (which may paint at once) can ask.
#include "platform/qt/win32/qt_layout_changes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace platform::qt {
namespace {

std::uint64_t g_changes = 0;

class LayoutWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::ZOrderChange:
      case QEvent::ParentChange:
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
      case QEvent::WindowStateChange:
        ++g_changes;
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

std::uint64_t LayoutChanges() {
  static QPointer<QObject> watcher;
  if (!watcher && QCoreApplication::instance()) {
    watcher = new LayoutWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    ++g_changes;  // whatever was worked out before watching starts is not to be trusted
  }
  return g_changes;
}

}  // namespace platform::qt
