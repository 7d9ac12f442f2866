#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "platform/win32/ui_thread.h"

namespace platform {

bool OnUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

void PostToUiThread(std::function<void()> work) {
  // Posting a queued call is safe from any thread and returns at once.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

}  // namespace platform
