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
    m_timerIds[serial] = id;
    m_serials[id] = serial;
    return true;
  }

  void Stop(std::uint64_t serial) {
    auto it = m_timerIds.find(serial);
    if (it == m_timerIds.end()) return;
    killTimer(it->second);
    m_serials.erase(it->second);
    m_timerIds.erase(it);
  }

 protected:
  void timerEvent(QTimerEvent* event) override {
    auto it = m_serials.find(event->timerId());
    if (it != m_serials.end()) TimerFired(it->second);
  }

 private:
  std::map<std::uint64_t, int> m_timerIds;  // serial -> Qt timer id
  std::map<int, std::uint64_t> m_serials;   // Qt timer id -> serial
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
