/*
 * Pumps the Qt event loop by hand in short slices, sleeping a millisecond between them so that
 * waiting does not spin.
 */
#include "support/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

namespace testing_support {

void DrainEvents() {
  for (int i = 0; i < 3; ++i) {  // handling events may post more
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Deferred deletions need this explicit call, since processEvents leaves them queued; the null
    // receiver means every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void ProcessEventsFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  DrainEvents();
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so it is checked at least once.
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace testing_support
