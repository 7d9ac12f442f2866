#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "platform/qt/qt_backend.h"

namespace platform::qt {

bool QtWin32Backend::OnUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

void QtWin32Backend::PostToUiThread(std::function<void()> work) {
  // Posting a queued call is safe from any thread and returns at once.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

}  // namespace platform::qt
