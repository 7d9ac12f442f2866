// The toolkit timers behind the timer table. Qt timers belong to the thread that started them, so
// they are started and stopped only on the user-interface thread; a stop asked for elsewhere is
// posted there. Timers are named by the table's serial numbers: a Qt timer id stays taken until
// its stop request has run, and the request names the serial, so Qt's reuse of freed ids can
// never make an old request stop a newer timer.
#include "platform/qt/win32/qt_timer.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>
#include <map>

#include "platform/qt/qt_backend.h"
#include "platform/win32/timer_table.h"

namespace platform {
namespace {

class ToolkitTimers : public QObject {
 public:
  using QObject::QObject;

  bool Start(UINT elapseMs, std::uint64_t serial) {
    int id = startTimer(int(std::min<UINT>(elapseMs, 0x7FFFFFFF)));
    if (id == 0) return false;
    ids_[serial] = id;
    serials_[id] = serial;
    return true;
  }

  void Stop(std::uint64_t serial) {
    auto it = ids_.find(serial);
    if (it == ids_.end()) return;
    killTimer(it->second);
    serials_.erase(it->second);
    ids_.erase(it);
  }

 protected:
  void timerEvent(QTimerEvent* event) override {
    auto it = serials_.find(event->timerId());
    if (it != serials_.end()) TimerFired(it->second);
  }

 private:
  std::map<std::uint64_t, int> ids_;      // serial -> Qt timer id
  std::map<int, std::uint64_t> serials_;  // Qt timer id -> serial
};

ToolkitTimers* Timers() {
  static QPointer<ToolkitTimers> timers;
  if (!timers && QCoreApplication::instance()) timers = new ToolkitTimers(QCoreApplication::instance());
  return timers;
}

}  // namespace

bool qt::IsWindowTimerObject(const QObject* object) { return object && object == Timers(); }

bool qt::QtWin32Backend::StartTimer(UINT elapseMs, std::uint64_t serial) {
  ToolkitTimers* timers = OnUiThread() ? Timers() : nullptr;
  return timers && timers->Start(elapseMs, serial);
}

void qt::QtWin32Backend::StopTimer(std::uint64_t serial) {
  if (OnUiThread()) {
    if (ToolkitTimers* timers = Timers()) timers->Stop(serial);
    return;
  }
  PostToUiThread([serial] {
    if (ToolkitTimers* timers = Timers()) timers->Stop(serial);
  });
}

}  // namespace platform
