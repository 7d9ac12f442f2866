#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/afx/frames/wnd.h"
#include "platform/win32/window.h"
#include "support/test_backend.h"
#include "support/window_test.h"

namespace {

using testing_support::ProcessEventsFor;
using testing_support::WaitUntil;
using testing_support::WindowTest;

// Counts its ticks per timer id and notes whether each came on the user-interface thread.
class TimerWnd : public CWnd {
 public:
  std::atomic<int> ticks[4] = {};
  bool allOnUiThread = true;
  void OnTimer(UINT_PTR id) {
    allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
    if (id < 4) ++ticks[id];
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

}  // namespace
