// The toolkit timers behind the timer table. Qt timers belong to the thread that started them, so
// they are started and stopped only on the user-interface thread; a stop asked for elsewhere is
// posted there. Timers are named by the table's serial numbers, and a stop names the serial, so a
// late stop of an old timer can never reach a newer one.
//
// The timers of one period share one beat, a Qt timer that ticks on the period's grid
// (schedule_grid.h): at the instants half a period past a multiple of the period. A single shot
// reaches the first instant; a precise repeating timer, started then, goes on from it, and Qt keeps
// its schedule from its start, not from the last tick, so ticks never drift. Should a tick come
// well past its instant (the user-interface thread was busy, and Qt has then started the schedule
// again from the late tick), a single shot takes the beat back to the grid. So the repaints fall
// half a period from the generations of workers pausing the same length, and the user-interface
// thread wakes once per period for all of them, whose repaints then coalesce into one paint.
#include "platform/qt/win32/qt_timer.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/win32/schedule_grid.h"
#include "platform/win32/timer_table.h"

namespace platform {
namespace {

using schedule::Clock;

class ToolkitTimers : public QObject {
 public:
  using QObject::QObject;

  bool Start(UINT elapseMs, std::uint64_t serial) {
    elapseMs = std::max(elapseMs, 1u);  // a grid needs a period
    const auto now = Clock::now();
    const auto first = schedule::FirstTimerTick(now, std::chrono::milliseconds(elapseMs));
    auto beat = m_beats.find(elapseMs);
    if (beat == m_beats.end()) {
      const int id = SingleShot(first, now);
      if (id == 0) return false;
      beat = m_beats.emplace(elapseMs, Beat{id, false, {}, 0}).first;
      m_beatPeriods[id] = elapseMs;
    }
    ++beat->second.members;
    const auto at = std::lower_bound(m_members.begin(), m_members.end(), serial, SerialBefore);
    if (at != m_members.end() && at->first == serial)
      at->second = Member{elapseMs, first, false};
    else
      m_members.insert(at, {serial, Member{elapseMs, first, false}});
    return true;
  }

  void Stop(std::uint64_t serial) {
    const auto member = std::lower_bound(m_members.begin(), m_members.end(), serial, SerialBefore);
    if (member == m_members.end() || member->first != serial) return;
    auto beat = m_beats.find(member->second.periodMs);
    m_members.erase(member);
    if (beat == m_beats.end() || --beat->second.members > 0) return;
    killTimer(beat->second.qtId);
    m_beatPeriods.erase(beat->second.qtId);
    m_beats.erase(beat);
  }

 protected:
  void timerEvent(QTimerEvent* event) override {
    auto found = m_beatPeriods.find(event->timerId());
    if (found == m_beatPeriods.end()) return;
    const UINT periodMs = found->second;
    const std::chrono::milliseconds period(periodMs);
    Beat& beat = m_beats.at(periodMs);
    const auto now = Clock::now();
    const auto instant = schedule::NextTimerTick(now - period, period);  // the last at or before now
    if (instant <= beat.last) {
      // Before its instant (Qt counts whole milliseconds): never tick early, nor twice for one.
      Replace(beat, SingleShot(schedule::NextTimerTick(now, period), now), false);
      return;
    }
    beat.last = instant;
    // Set before any tick is handled: a handler may stop timers, start them, or run a modal loop
    // in which the beat must go on.
    const bool onTime = now - instant <= std::min<Clock::duration>(period / 4, kMostLateness);
    if (!onTime)
      Replace(beat, SingleShot(schedule::NextTimerTick(now, period), now), false);
    else if (!beat.repeating)
      Replace(beat, startTimer(int(std::min<UINT>(periodMs, 0x7FFFFFFF)), Qt::PreciseTimer), true);
    std::vector<std::uint64_t> serials;
    serials.reserve(m_members.size());
    for (const auto& [serial, member] : m_members)
      if (member.periodMs == periodMs && member.first <= instant && !member.ticking) serials.push_back(serial);
    for (std::uint64_t serial : serials) Tick(serial);
  }

 private:
  // How late a beat's tick may come and the beat go on as it is.
  static constexpr std::chrono::milliseconds kMostLateness{4};

  struct Beat {
    int qtId;                // the Qt timer driving it
    bool repeating;          // that timer repeats on the grid (else it is a single shot to it)
    Clock::time_point last;  // the instant of the beat's last tick
    int members;             // the timers riding it
  };
  struct Member {
    UINT periodMs;
    Clock::time_point first;  // its first tick: none before it
    bool ticking;             // its tick is being handled (perhaps in a modal loop): not again
  };

  // A Qt timer that first fires at `due` or just after (Qt counts whole milliseconds): 0 on
  // failure. It is replaced when it fires.
  int SingleShot(Clock::time_point due, Clock::time_point now) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(due - now, Clock::duration::zero()));
    return startTimer(int(std::min<std::chrono::milliseconds::rep>(wait.count(), 0x7FFFFFFF)), Qt::PreciseTimer);
  }

  // Drives the beat by the Qt timer `id`. Should none be had (0), the old one goes on, still
  // checked against the grid at each firing.
  void Replace(Beat& beat, int id, bool repeating) {
    if (id == 0) return;
    killTimer(beat.qtId);
    m_beatPeriods[id] = m_beatPeriods[beat.qtId];
    m_beatPeriods.erase(beat.qtId);
    beat.qtId = id;
    beat.repeating = repeating;
  }

  // One timer's tick, unless it was stopped by an earlier one's handler.
  void Tick(std::uint64_t serial) {
    Member* member = Find(serial);
    if (!member) return;
    member->ticking = true;
    TimerFired(serial);
    // The handler may have started or stopped timers, moving the others.
    if ((member = Find(serial))) member->ticking = false;
  }

  static bool SerialBefore(const std::pair<std::uint64_t, Member>& entry, std::uint64_t serial) {
    return entry.first < serial;
  }
  Member* Find(std::uint64_t serial) {
    const auto found = std::lower_bound(m_members.begin(), m_members.end(), serial, SerialBefore);
    return found != m_members.end() && found->first == serial ? &found->second : nullptr;
  }

  std::map<UINT, Beat> m_beats;       // period (ms) -> its beat
  std::map<int, UINT> m_beatPeriods;  // Qt timer id -> the period of the beat it drives
  // Each timer by serial, in order of serials: a beat walks all of them and looks each up as it
  // ticks, and a contiguous array keeps the walk of many views' timers within a few cache lines.
  std::vector<std::pair<std::uint64_t, Member>> m_members;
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
