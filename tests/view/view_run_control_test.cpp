#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "calc_support.h"
#include "platform/win32/closed_thread_log.h"
#include "platform/win32/pause_recorder.h"
#include "platform/win32/thread_testing.h"
#include "platform/win32/window_testing.h"
#include "res/resource.h"
#include "support/test_backend.h"

namespace view_test {
namespace {

using platform::PauseRecorder;

// Whether the view's repaint timer is set.
bool TimerRuns(const CKestruneView& v) { return platform::TimerIsSetForTesting(v.m_hWnd, REPAINT_TIMER_ID); }

TEST_F(ViewTest, SpeedCommandsStepTheDelayAndStoreItAsTheDocumentsSpeed) {
  const struct Row {
    int start;
    UINT command;
    std::vector<int> delays;  // after each press
  } rows[] = {
      {20, ID_SPEED_UP, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2}},
      {50, ID_SPEED_UP, {40, 30, 29, 28}},
      {35, ID_SPEED_UP, {25, 24}},
      {31, ID_SPEED_UP, {21}},
      {30, ID_SPEED_UP, {29}},
      {1, ID_SPEED_UP, {1}},
      {-5, ID_SPEED_UP, {-5}},
      {20, ID_SLOW_DOWN, {30, 40, 50}},
      {-5, ID_SLOW_DOWN, {5}},
      // The delay saturates at the ends of int instead of wrapping.
      {INT_MAX - 15, ID_SLOW_DOWN, {INT_MAX - 5, INT_MAX, INT_MAX}},
      {INT_MAX - 10, ID_SLOW_DOWN, {INT_MAX, INT_MAX}},
      {2147483642, ID_SLOW_DOWN, {INT_MAX}},
      {INT_MAX, ID_SPEED_UP, {INT_MAX - 10}},
      {INT_MIN, ID_SPEED_UP, {INT_MIN, INT_MIN}},
      {INT_MIN, ID_SLOW_DOWN, {INT_MIN + 10}},
  };
  for (const Row& row : rows) {
    ViewHarness h("Life1", row.start);
    h.InitialUpdate();
    for (int expected : row.delays) {
      h.Doc().m_nSpeed = 999;  // proves each press stores the delay, changed or not
      Command(h, row.command);
      EXPECT_EQ(h.View().m_nDelay, expected) << row.start;
      EXPECT_EQ(h.Doc().m_nSpeed, expected) << row.start;
    }
  }
}

TEST_F(ViewTest, OnlyTheRepaintTimersTicksPaint) {
  ViewHarness h("Life1");
  h.InitialUpdate();
  EXPECT_EQ(PaintsAfter([&] { h.View().SendMessage(WM_TIMER, REPAINT_TIMER_ID, 0); }), 1);
  EXPECT_EQ(PaintsAfter([&] { h.View().SendMessage(WM_TIMER, 7, 0); }), 0);
}

// While a calculation runs, Start only sets the flag and the right click does nothing: with
// SetTimer and thread starts failing, a second start would show.
TEST_F(ViewTest, StartingAgainWhileACalculationRunsMakesNoSecondTimerOrWorker) {
  PauseRecorder recorder;
  ViewHarness h("Life1");
  h.InitialUpdate();
  CKestruneView& v = h.View();
  Command(h, ID_START);
  const HANDLE worker = v.m_hThread;
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(v.m_nTimer, int(REPAINT_TIMER_ID));
  EXPECT_TRUE(TimerRuns(v));

  testing_support::SetTimerFails(true);
  platform::SetThreadStartFailsForTesting(true);
  Command(h, ID_STOP);
  Command(h, ID_START);
  v.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
  testing_support::SetTimerFails(false);
  platform::SetThreadStartFailsForTesting(false);

  EXPECT_EQ(v.m_hThread, worker);
  EXPECT_EQ(v.m_nTimer, int(REPAINT_TIMER_ID));
  EXPECT_TRUE(TimerRuns(v));
  EXPECT_EQ(v.m_bRunning, 1);
  EXPECT_EQ(v.m_nMode, MODE_LIFE);
  EXPECT_EQ(WaitForSingleObject(worker, 0), WAIT_TIMEOUT);
}

// While generations are off a pass only waits, and never less than a repaint period: a delay of
// 0 or less would otherwise spin a core. Start is noticed at the next pass, and the loop then
// pauses for its delay again.
TEST_F(ViewTest, PausedLifeLoopWaitsAtLeastARepaintPeriodPerPass) {
  const struct Row {
    int delay;
    DWORD idle, running;
  } rows[] = {{0, REPAINT_PERIOD_MS, 0}, {-5, REPAINT_PERIOD_MS, 0}, {5, REPAINT_PERIOD_MS, 5}, {30, 30, 30}};
  for (const Row& row : rows) {
    PauseRecorder recorder(PauseRecorder::Mode::kWaitForReal);
    ViewHarness h("Life1", row.delay);
    h.InitialUpdate();
    Command(h, ID_START);
    ASSERT_TRUE(recorder.WaitForCount(2, 10000));

    Command(h, ID_STOP);
    // A pass begun before the command may still pause as a running one; the passes after it wait.
    const std::size_t off = recorder.Count() + 1;
    ASSERT_TRUE(recorder.WaitForCount(off + 3, 10000));
    Command(h, ID_START);
    const std::size_t on = recorder.Count() + 1;
    ASSERT_TRUE(recorder.WaitForCount(on + 2, 10000));

    const std::vector<DWORD> pauses = recorder.Durations();
    for (std::size_t i = off; i < off + 3; ++i) EXPECT_EQ(pauses[i], row.idle) << row.delay << ", pass " << i;
    for (std::size_t i = on; i < on + 2; ++i) EXPECT_EQ(pauses[i], row.running) << row.delay << ", pass " << i;
  }
}

// Stop and Clear all switch generations off; the worker goes on pausing, and the next Start
// resumes generations on the same worker.
TEST_F(ViewTest, GenerationsStopAndResumeOnTheSameWorker) {
  for (UINT off : {ID_STOP, ID_CLEAR_ALL}) {
    PauseRecorder recorder;
    ViewHarness h("Life1");
    h.InitialUpdate();
    CKestruneView& v = h.View();
    Command(h, ID_START);
    const HANDLE worker = v.m_hThread;
    ASSERT_TRUE(recorder.WaitForCount(3, 10000));

    Command(h, off);
    EXPECT_EQ(v.m_bRunning, 0) << off;
    if (off == ID_CLEAR_ALL) {
      const std::vector<BYTE> cells = CellsOf(h.Doc());
      EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](BYTE b) { return b == 0; }));
    }
    // A pass begun before the command may still compute; every pass after the next pause does not.
    ASSERT_TRUE(recorder.WaitForCount(recorder.Count() + 1, 10000));
    h.Doc().ClearCells();
    h.Doc().ToggleCell(25, 25);  // a lone cell dies in the next generation
    ASSERT_TRUE(recorder.WaitForCount(recorder.Count() + 5, 10000));
    EXPECT_TRUE(IsAlive(h.Doc(), 25, 25)) << off;

    Command(h, ID_START);
    EXPECT_EQ(v.m_hThread, worker) << off;
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !IsAlive(h.Doc(), 25, 25); }, 10000)) << off;
    EXPECT_EQ(WaitForSingleObject(worker, 0), WAIT_TIMEOUT) << off;
  }
}

// A sort runs to its end, stops the timer itself and leaves Start as it was; the next Start runs
// the sort again with a new worker, the old handle given back.
TEST_F(ViewTest, SortStartedByStartRunsToItsEndAndCanRunAgain) {
  PauseRecorder recorder;
  platform::ClosedThreadLog log;
  ViewHarness h("Sort1", 4);
  SetValues(h.Doc(), Descending());
  h.InitialUpdate();
  CKestruneView& v = h.View();

  Command(h, ID_START);
  const HANDLE first = v.m_hThread;
  EXPECT_EQ(WorkerExitCode(v), 0u);
  EXPECT_EQ(recorder.Durations(), Pauses(435, 4, 30));
  EXPECT_EQ(v.m_nTimer, 0);
  EXPECT_FALSE(TimerRuns(v));
  EXPECT_EQ(v.m_bRunning, 1);
  const Values sorted = ValuesOf(h.Doc());
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));

  Command(h, ID_START);
  EXPECT_NE(v.m_hThread, first);
  EXPECT_EQ(WorkerExitCode(v), 0u);
  EXPECT_EQ(recorder.Count(), 437u);  // nothing to exchange, then the final 30 ms
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].handle, first);
  EXPECT_EQ(log.Entries()[0].exitCode, 0u);
}

TEST_F(ViewTest, RightClickStartsTheQuickSortOnlyInAnIdleSortView) {
  PauseRecorder recorder;
  {
    ViewHarness life("Life1");
    life.InitialUpdate();
    life.View().SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(life.View().m_nTimer, 0);
    EXPECT_EQ(life.View().m_hThread, nullptr);
    EXPECT_EQ(life.View().m_nMode, MODE_LIFE);
  }
  ViewHarness h("Sort1", 3);
  SetValues(h.Doc(), Descending());
  h.InitialUpdate();
  CKestruneView& v = h.View();
  v.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(v.m_nMode, MODE_QUICK);
  EXPECT_EQ(WorkerExitCode(v), 0u);
  EXPECT_EQ(recorder.Count(), 15u);
  EXPECT_EQ(v.m_bRunning, 0);  // left as it was
  EXPECT_EQ(v.m_nTimer, 0);

  // The quick sort stays the view's sort: 14 ranges of sorted values and the last pause, where
  // the bubble sort would pause once.
  Command(h, ID_START);
  EXPECT_EQ(WorkerExitCode(v), 0u);
  EXPECT_EQ(recorder.Count(), 30u);
  EXPECT_EQ(v.m_nMode, MODE_QUICK);
}

// The test holds the document's lock, so the sort stands still at its first step meanwhile.
TEST_F(ViewTest, DuringASortStartStopAndRightClickChangeOnlyTheRunningFlag) {
  PauseRecorder recorder;
  ViewHarness h("Sort1", 4);
  SetValues(h.Doc(), Descending());
  h.InitialUpdate();
  CKestruneView& v = h.View();
  HANDLE worker = nullptr;
  {
    CsLock hold(h.Doc().m_csLock);
    Command(h, ID_START);
    worker = v.m_hThread;
    Command(h, ID_STOP);
    EXPECT_EQ(v.m_bRunning, 0);
    v.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    Command(h, ID_START);
    EXPECT_EQ(v.m_bRunning, 1);
    Command(h, ID_STOP);
    EXPECT_EQ(v.m_hThread, worker);
    EXPECT_EQ(v.m_nMode, MODE_BUBBLE);
    EXPECT_EQ(v.m_nTimer, int(REPAINT_TIMER_ID));
  }
  EXPECT_EQ(WorkerExitCode(v), 0u);
  EXPECT_EQ(recorder.Count(), 436u);  // the whole bubble sort, Stop notwithstanding
  EXPECT_EQ(v.m_bRunning, 0);
}

// A failed timer or thread start leaves the view idle, with no timer and no worker, and a later
// start works.
TEST_F(ViewTest, FailedStartLeavesTheViewIdleAndAbleToStartAgain) {
  const struct Row {
    const char* title;
    bool rightClick;
    bool timerFails;  // else the thread start fails
  } rows[] = {
      {"Life1", false, true}, {"Life1", false, false}, {"Sort1", true, true},
      {"Sort1", true, false}, {"Sort1", false, false},
  };
  for (const Row& row : rows) {
    PauseRecorder recorder;
    ViewHarness h(row.title);
    h.InitialUpdate();
    CKestruneView& v = h.View();
    const int mode = v.m_nMode;
    auto start = [&] {
      if (row.rightClick)
        v.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
      else
        Command(h, ID_START);
    };
    (row.timerFails ? testing_support::SetTimerFails : platform::SetThreadStartFailsForTesting)(true);
    start();
    testing_support::SetTimerFails(false);
    platform::SetThreadStartFailsForTesting(false);
    EXPECT_EQ(v.m_nTimer, 0) << row.title;
    EXPECT_FALSE(TimerRuns(v)) << row.title;
    EXPECT_EQ(v.m_hThread, nullptr) << row.title;
    EXPECT_EQ(v.m_bRunning, 0) << row.title;
    EXPECT_EQ(v.m_nMode, mode) << row.title;

    start();
    ASSERT_NE(v.m_hThread, nullptr) << row.title;
    EXPECT_EQ(v.m_nMode, row.rightClick ? MODE_QUICK : mode) << row.title;
    if (mode == MODE_LIFE) {
      EXPECT_EQ(v.m_nTimer, int(REPAINT_TIMER_ID));
      EXPECT_TRUE(TimerRuns(v)) << row.title;
    } else {
      EXPECT_EQ(WorkerExitCode(v), 0u) << row.title;
    }
  }
}

}  // namespace
}  // namespace view_test
