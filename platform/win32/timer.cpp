// SetTimer and KillTimer over a table shared between threads. KillTimer removes the entry at once,
// so no WM_TIMER is sent for it afterwards, and leaves stopping the toolkit timer to the
// user-interface thread without waiting for it.
#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/win32/messages.h"
#include "platform/win32/timer_table.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/window.h"
#include "platform/win32/window_testing.h"

namespace platform {
namespace {

struct TimerEntry {
  HWND hWnd;
  UINT_PTR id;
  TIMERPROC proc;
  std::uint64_t serial;
};

std::mutex g_mutex;
std::vector<TimerEntry> g_timers;  // few: one or two per view
std::uint64_t g_lastSerial = 0;

// Takes the entry of (hWnd, id) out of the table; its serial, or 0 when there was none.
std::uint64_t TakeEntry(HWND hWnd, UINT_PTR id) {
  std::lock_guard lock(g_mutex);
  for (auto it = g_timers.begin(); it != g_timers.end(); ++it) {
    if (it->hWnd == hWnd && it->id == id) {
      std::uint64_t serial = it->serial;
      g_timers.erase(it);
      return serial;
    }
  }
  return 0;
}

}  // namespace

void KillWindowTimers(HWND hWnd) {
  std::vector<std::uint64_t> serials;
  {
    std::lock_guard lock(g_mutex);
    std::erase_if(g_timers, [&](const TimerEntry& e) {
      if (e.hWnd == hWnd) serials.push_back(e.serial);
      return e.hWnd == hWnd;
    });
  }
  for (std::uint64_t serial : serials) Win32Toolkit().StopTimer(serial);
}

void TimerFired(std::uint64_t serial) {
  TimerEntry entry{};
  {
    std::lock_guard lock(g_mutex);
    auto it = std::find_if(g_timers.begin(), g_timers.end(), [&](const TimerEntry& e) { return e.serial == serial; });
    if (it == g_timers.end()) return;  // killed since the tick was due
    entry = *it;
  }
  if (const auto& observer = detail::TimerTickTestObserver()) observer(entry.hWnd, entry.id);
  SendMessage(entry.hWnd, WM_TIMER, entry.id, reinterpret_cast<LPARAM>(entry.proc));
}

TimerTickObserver& detail::TimerTickTestObserver() {
  static TimerTickObserver observer;
  return observer;
}

bool TimerIsSet(HWND hWnd, UINT_PTR id) {
  std::lock_guard lock(g_mutex);
  return std::any_of(g_timers.begin(), g_timers.end(),
                     [&](const TimerEntry& e) { return e.hWnd == hWnd && e.id == id; });
}

}  // namespace platform

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  if (!platform::Win32Toolkit().OnUiThread() || !IsWindow(hWnd)) return 0;
  // As on the platform, a timer set again with the same window and id starts over.
  if (std::uint64_t old = platform::TakeEntry(hWnd, nIDEvent)) platform::Win32Toolkit().StopTimer(old);
  constexpr UINT kMinimumMs = 10;
  std::uint64_t serial;
  {
    std::lock_guard lock(platform::g_mutex);
    serial = ++platform::g_lastSerial;
    platform::g_timers.push_back({hWnd, nIDEvent, lpTimerFunc, serial});
  }
  if (!platform::Win32Toolkit().StartTimer(uElapse < kMinimumMs ? kMinimumMs : uElapse, serial)) {
    platform::TakeEntry(hWnd, nIDEvent);
    return 0;
  }
  return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  std::uint64_t serial = platform::TakeEntry(hWnd, uIDEvent);
  if (!serial) return FALSE;
  platform::Win32Toolkit().StopTimer(serial);
  return TRUE;
}
