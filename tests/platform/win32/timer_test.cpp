#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/afx/frames/wnd.h"
#include "platform/win32/schedule_grid.h"
#include "platform/win32/window.h"
#include "platform/win32/window_testing.h"
#include "support/test_backend.h"
#include "support/window_test.h"

namespace {

using testing_support::ProcessEventsFor;
using testing_support::WaitUntil;
using testing_support::WindowTest;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The tick instant of a timer of `period` at or before `t`: half a period past a multiple of it.
Clock::time_point TickInstantOf(Clock::time_point t, milliseconds period) {
  return platform::schedule::GridInstantAtOrAfter(t - period + std::chrono::nanoseconds(1), period, period / 2);
}

// Counts its ticks per timer id and notes whether each came on the user-interface thread.
class TimerWnd : public CWnd {
 public:
  std::atomic<int> ticks[4] = {};
  std::vector<std::chrono::steady_clock::time_point> tickTimes[4];  // user-interface thread only
  bool allOnUiThread = true;
  void OnTimer(UINT_PTR id) {
    allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
    if (id < 4) {
      ++ticks[id];
      tickTimes[id].push_back(std::chrono::steady_clock::now());
    }
  }
  std::thread::id uiThread = std::this_thread::get_id();
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TimerWnd, CWnd)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class Timers : public WindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(wnd.CreateEx(0, nullptr, "timers", 0, CRect(0, 0, 10, 10), nullptr, 0)); }
  void TearDown() override {
    testing_support::SetTimerFails(false);
    platform::SetTimerTickObserverForTesting(nullptr);
    wnd.DestroyWindow();
    WindowTest::TearDown();
  }
  void KillOnWorker(UINT_PTR id) {
    BOOL killed = FALSE;
    std::thread worker([&] { killed = KillTimer(wnd.m_hWnd, id); });
    worker.join();
    EXPECT_TRUE(killed);
  }
  TimerWnd wnd;
};

TEST_F(Timers, TicksArriveThroughTheMapOnTheUserInterfaceThread) {
  EXPECT_EQ(wnd.SetTimer(2, 10, nullptr), 2u);
  ASSERT_TRUE(WaitUntil([&] { return wnd.ticks[2] >= 3; }));
  EXPECT_TRUE(wnd.allOnUiThread);
  EXPECT_EQ(wnd.ticks[1], 0);
  EXPECT_TRUE(::KillTimer(wnd.m_hWnd, 2));
  EXPECT_FALSE(::KillTimer(wnd.m_hWnd, 2));
}

TEST_F(Timers, KillTimerFromAWorkerStopsTheTicksAtOnce) {
  wnd.SetTimer(2, 10, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return wnd.ticks[2] >= 1; }));
  ProcessEventsFor(0);
  KillOnWorker(2);
  const int ticksAtKill = wnd.ticks[2];
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // ticks fall due meanwhile...
  EXPECT_FALSE(KillTimer(wnd.m_hWnd, 2)) << "the entry went with the worker's call";
  ProcessEventsFor(50);  // ...and must not be delivered
  EXPECT_EQ(wnd.ticks[2], ticksAtKill);
}

TEST_F(Timers, AStopRequestedBeforeANewTimerOfTheSameIdLeavesTheNewOneRunning) {
  wnd.SetTimer(2, 10, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return wnd.ticks[2] >= 1; }));
  KillOnWorker(2);               // asks the user-interface thread to stop the old Qt timer...
  wnd.SetTimer(2, 10, nullptr);  // ...which makes the new one before handling that request
  const int ticksAtRestart = wnd.ticks[2];
  EXPECT_TRUE(WaitUntil([&] { return wnd.ticks[2] >= ticksAtRestart + 3; }));
}

TEST_F(Timers, SetTimerFailsForAnInvalidWindowAndOnDemand) {
  EXPECT_EQ(SetTimer(nullptr, 2, 10, nullptr), 0u);
  testing_support::SetTimerFails(true);
  EXPECT_EQ(wnd.SetTimer(2, 10, nullptr), 0u);
  EXPECT_FALSE(::KillTimer(wnd.m_hWnd, 2));
  testing_support::SetTimerFails(false);
  EXPECT_EQ(wnd.SetTimer(3, 10, nullptr), 3u);
  EXPECT_TRUE(WaitUntil([&] { return wnd.ticks[3] >= 1; }));
  EXPECT_EQ(wnd.ticks[2], 0);
}

TEST_F(Timers, DestroyingAWindowKillsItsTimers) {
  TimerWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, CRect(0, 0, 10, 10), nullptr, 0));
  HWND hWnd = other.m_hWnd;
  other.SetTimer(1, 10, nullptr);
  other.DestroyWindow();
  EXPECT_FALSE(KillTimer(hWnd, 1));
  ProcessEventsFor(30);
  EXPECT_EQ(other.ticks[1], 0);
}

// What tests ask instead of killing a timer to see whether it was there.
TEST_F(Timers, TheQuerySeamSeesExactlyTheTimersSetAndNotKilled) {
  TimerWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, CRect(0, 0, 10, 10), nullptr, 0));
  const HWND hWnd = other.m_hWnd;
  wnd.SetTimer(2, 1000, nullptr);
  other.SetTimer(1, 1000, nullptr);
  EXPECT_TRUE(platform::TimerIsSetForTesting(wnd.m_hWnd, 2));
  EXPECT_FALSE(platform::TimerIsSetForTesting(wnd.m_hWnd, 1));
  EXPECT_TRUE(platform::TimerIsSetForTesting(hWnd, 1));
  KillOnWorker(2);
  EXPECT_FALSE(platform::TimerIsSetForTesting(wnd.m_hWnd, 2));
  other.DestroyWindow();
  EXPECT_FALSE(platform::TimerIsSetForTesting(hWnd, 1));
}

// A timer's ticks lie half a period past the multiples of its period on the monotonic clock,
// placed from that grid and not from the last tick, so they never drift; the first comes no sooner
// than half a period after SetTimer. Each row sets the timer at a place of its own within the
// period: on a multiple of it, where ticks measured from the call would lie half a period off the
// grid, and just before and just after a tick's instant. A tick may come late, within 40 % of a
// period, never early.
TEST_F(Timers, TicksLieHalfAPeriodPastTheGridOfTheirPeriodWithoutDrift) {
  using platform::schedule::FirstTimerTick;
  using platform::schedule::GridInstantAtOrAfter;
  const struct Row {
    const char* name;
    milliseconds period;
    milliseconds setPast;  // where SetTimer is called: this long past a multiple of the period
    int ticks;
  } rows[] = {
      {"20 ms, set on a multiple", milliseconds(20), milliseconds(0), 40},
      {"20 ms, set 3 ms before half a period past", milliseconds(20), milliseconds(7), 20},
      {"50 ms, set just after a tick's instant", milliseconds(50), milliseconds(26), 8},
  };
  for (const Row& row : rows) {
    wnd.tickTimes[3].clear();
    wnd.ticks[3] = 0;
    std::this_thread::sleep_until(GridInstantAtOrAfter(Clock::now(), row.period, row.setPast));
    const auto setAt = Clock::now();
    ASSERT_EQ(wnd.SetTimer(3, UINT(row.period.count()), nullptr), 3u) << row.name;
    ASSERT_TRUE(WaitUntil([&] { return wnd.ticks[3] >= row.ticks; }, 10000)) << row.name;
    EXPECT_TRUE(::KillTimer(wnd.m_hWnd, 3));
    const auto& times = wnd.tickTimes[3];
    EXPECT_GE(times.front(), FirstTimerTick(setAt, row.period)) << row.name;
    EXPECT_GE(times.front() - setAt, row.period / 2) << row.name;
    for (std::size_t i = 0; i < times.size(); ++i) {
      const auto instant = TickInstantOf(times[i], row.period);
      EXPECT_LT(times[i] - instant, row.period * 2 / 5) << row.name << ", tick " << i << ": off the grid";
      if (i > 0) {
        EXPECT_GT(instant, TickInstantOf(times[i - 1], row.period)) << row.name << ", tick " << i;
      }
    }
  }
}

// Timers of one period tick at the same instants however far apart they were set, in one pass of
// the user-interface thread: each of its ticks of the earlier timer is followed by one of the later.
TEST_F(Timers, TimersOfOnePeriodTickTogether) {
  const milliseconds period(20);
  TimerWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", 0, CRect(0, 0, 10, 10), nullptr, 0));
  std::vector<HWND> order;
  platform::SetTimerTickObserverForTesting([&](HWND hWnd, UINT_PTR) { order.push_back(hWnd); });
  wnd.SetTimer(1, UINT(period.count()), nullptr);
  ASSERT_TRUE(WaitUntil([&] { return wnd.ticks[1] >= 2; }));
  std::this_thread::sleep_for(milliseconds(7));
  other.SetTimer(1, UINT(period.count()), nullptr);
  ASSERT_TRUE(WaitUntil([&] { return other.ticks[1] >= 10; }));
  platform::SetTimerTickObserverForTesting(nullptr);
  EXPECT_TRUE(::KillTimer(wnd.m_hWnd, 1));
  const HWND later = other.m_hWnd;
  other.DestroyWindow();
  std::vector<Clock::time_point> instants;
  for (const auto& t : wnd.tickTimes[1]) instants.push_back(TickInstantOf(t, period));
  for (const auto& t : other.tickTimes[1]) {
    EXPECT_NE(std::find(instants.begin(), instants.end(), TickInstantOf(t, period)), instants.end())
        << "the later timer ticked at an instant of its own";
    EXPECT_LT(t - TickInstantOf(t, period), period * 2 / 5);
  }
  const auto firstOfLater = std::find(order.begin(), order.end(), later);
  ASSERT_NE(firstOfLater, order.begin());
  for (auto it = firstOfLater - 1; it != order.end(); it += 2) {
    ASSERT_NE(it + 1, order.end());
    EXPECT_EQ(*it, wnd.m_hWnd);
    EXPECT_EQ(*(it + 1), later);
  }
}

}  // namespace
