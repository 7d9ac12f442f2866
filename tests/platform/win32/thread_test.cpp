#include "platform/win32/thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/win32/closed_thread_log.h"
#include "platform/win32/critical_section.h"
#include "platform/win32/critical_section_testing.h"
#include "platform/win32/pause_recorder.h"
#include "platform/win32/schedule_grid.h"
#include "platform/win32/sleep.h"
#include "platform/win32/thread_testing.h"

namespace {

// What a test thread reports to the test and waits for from it.
struct Shared {
  std::atomic<int> ran{0};
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released{release.get_future().share()};
  HANDLE self = nullptr;
};

HANDLE Start(unsigned (*entry)(void*), void* arg, unsigned flags = 0) {
  return reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, entry, arg, flags, nullptr));
}

DWORD ExitCodeOf(HANDLE h) {
  DWORD code = 0xBAD;
  EXPECT_TRUE(GetExitCodeThread(h, &code));
  return code;
}

// Waits for the thread to end, then gives its handle back; the thread's exit code.
DWORD Finish(HANDLE h) {
  EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  DWORD code = ExitCodeOf(h);
  EXPECT_TRUE(CloseHandle(h));
  return code;
}

unsigned CountAndReturn(void* arg) {
  ++static_cast<Shared*>(arg)->ran;
  return 0;
}

TEST(Thread, SuspendedThreadRunsNothingBeforeResume) {
  Shared s;
  unsigned id = 0;
  HANDLE h = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, CountAndReturn, &s, CREATE_SUSPENDED, &id));
  ASSERT_NE(h, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(WaitForSingleObject(h, 50), WAIT_TIMEOUT);
  EXPECT_EQ(s.ran, 0);
  EXPECT_EQ(ExitCodeOf(h), STILL_ACTIVE);
  EXPECT_EQ(ResumeThread(h), 1u);
  EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(s.ran, 1);
  EXPECT_EQ(ResumeThread(h), 0u);
  EXPECT_EQ(Finish(h), 0u);
}

unsigned WaitForRelease(void* arg) {
  auto* s = static_cast<Shared*>(arg);
  s->released.wait();
  ++s->ran;
  return 0;
}

TEST(Thread, WaitTimesOutWhileRunningAndSucceedsOnceEnded) {
  Shared s;
  HANDLE h = Start(WaitForRelease, &s);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(WaitForSingleObject(h, 20), WAIT_TIMEOUT);
  EXPECT_EQ(ExitCodeOf(h), STILL_ACTIVE);
  s.release.set_value();
  EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_OBJECT_0);
  EXPECT_EQ(Finish(h), 0u);
}

unsigned Return7(void*) { return 7; }
unsigned EndWith0(void* arg) {
  _endthreadex(0);
  ++static_cast<Shared*>(arg)->ran;  // never reached
  return 9;
}
unsigned EndWith5(void* arg) {
  _endthreadex(5);
  ++static_cast<Shared*>(arg)->ran;
  return 9;
}
unsigned PauseForever(void* arg) {
  auto* s = static_cast<Shared*>(arg);
  s->started.set_value();
  Sleep(INFINITE);
  ++s->ran;
  return 9;
}
unsigned PauseInALoop(void* arg) {
  auto* s = static_cast<Shared*>(arg);
  s->started.set_value();
  for (;;) Sleep(5);
}

TEST(Thread, ExitCodes) {
  struct Case {
    const char* name;
    unsigned (*entry)(void*);
    bool forced;  // ended by TerminateThread(h, 1) once started
    DWORD expected;
  } cases[] = {
      {"returns 0", CountAndReturn, false, 0},
      {"returns 7", Return7, false, 7},
      {"_endthreadex(0)", EndWith0, false, 0},
      {"_endthreadex(5)", EndWith5, false, 5},
      {"forced during an endless pause", PauseForever, true, 1},
      {"forced in a loop of pauses", PauseInALoop, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared s;
    HANDLE h = Start(c.entry, &s);
    ASSERT_NE(h, nullptr);
    if (c.forced) {
      s.started.get_future().wait();
      EXPECT_TRUE(TerminateThread(h, 1));
      // TerminateThread returns only once the thread is gone.
      EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_OBJECT_0);
    }
    EXPECT_EQ(Finish(h), c.expected);
    EXPECT_EQ(s.ran, c.entry == CountAndReturn ? 1 : 0) << "code after the end ran";
  }
}

TEST(Thread, ForcedEndOfASuspendedThreadRunsNothing) {
  Shared s;
  HANDLE h = Start(CountAndReturn, &s, CREATE_SUSPENDED);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(TerminateThread(h, 1));
  EXPECT_EQ(Finish(h), 1u);
  EXPECT_EQ(s.ran, 0);
}

// A worker in the program's shape: one step under a lock, then a pause with no lock held.
struct StepWorker {
  CRITICAL_SECTION lock;
  std::atomic<int> stepsBegun{0};
  std::atomic<int> stepsDone{0};
  std::promise<void> inFirstStep;
  std::promise<void> finishStep;
};

unsigned StepThenPause(void* arg) {
  auto* w = static_cast<StepWorker*>(arg);
  auto finish = w->finishStep.get_future();
  for (;;) {
    EnterCriticalSection(&w->lock);
    if (++w->stepsBegun == 1) {
      w->inFirstStep.set_value();
      finish.wait();
    }
    ++w->stepsDone;
    LeaveCriticalSection(&w->lock);
    Sleep(INFINITE);
  }
}

TEST(Thread, ForcedEndLetsTheStepInProgressCompleteAndFreesItsLock) {
  StepWorker w;
  InitializeCriticalSection(&w.lock);
  HANDLE h = Start(StepThenPause, &w);
  ASSERT_NE(h, nullptr);
  w.inFirstStep.get_future().wait();

  std::atomic<int> doneWhenTerminateReturned{-1};
  std::thread ender([&] {
    EXPECT_TRUE(TerminateThread(h, 1));
    doneWhenTerminateReturned = w.stepsDone.load();
  });
  // Give TerminateThread time to act on a thread that is mid-step; it must wait instead.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(doneWhenTerminateReturned, -1) << "TerminateThread returned before the step completed";
  w.finishStep.set_value();
  ender.join();

  EXPECT_EQ(doneWhenTerminateReturned, 1);
  EXPECT_EQ(w.stepsBegun, 1);
  EXPECT_EQ(Finish(h), 1u);
  std::thread other([&] { EXPECT_TRUE(platform::IsLockFree(&w.lock)); });
  other.join();
  DeleteCriticalSection(&w.lock);
}

TEST(Thread, TerminateOnAnEndedThreadKeepsItsExitCode) {
  Shared s;
  HANDLE h = Start(Return7, &s);
  ASSERT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  EXPECT_FALSE(TerminateThread(h, 1));
  EXPECT_EQ(Finish(h), 7u);
}

unsigned TerminateSelfThenPause(void* arg) {
  auto* s = static_cast<Shared*>(arg);
  s->released.wait();
  if (TerminateThread(s->self, 3)) ++s->ran;  // returns: the end comes at the pause
  Sleep(0);
  s->ran += 10;  // never reached
  return 9;
}

TEST(Thread, TerminateOnItselfEndsTheThreadAtItsNextPause) {
  Shared s;
  s.self = Start(TerminateSelfThenPause, &s);
  ASSERT_NE(s.self, nullptr);
  s.release.set_value();
  EXPECT_EQ(Finish(s.self), 3u);
  EXPECT_EQ(s.ran, 1);
}

TEST(Thread, InvalidHandlesFailCleanly) {
  Shared ended;
  HANDLE closed = Start(CountAndReturn, &ended);
  ASSERT_NE(closed, nullptr);
  Finish(closed);
  struct Case {
    const char* name;
    HANDLE h;
  } cases[] = {
      {"null", nullptr},
      {"garbage", reinterpret_cast<HANDLE>(std::uintptr_t{0xDEADBEEF})},
      {"closed", closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD code = 42;
    EXPECT_EQ(ResumeThread(c.h), DWORD(-1));
    EXPECT_EQ(WaitForSingleObject(c.h, INFINITE), WAIT_FAILED);
    EXPECT_FALSE(GetExitCodeThread(c.h, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_FALSE(TerminateThread(c.h, 1));
    EXPECT_FALSE(CloseHandle(c.h));
  }
}

TEST(Thread, ClosingTheHandleOfARunningThreadLetsItRunOn) {
  Shared s;
  HANDLE h = Start(WaitForRelease, &s);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
  s.release.set_value();
  while (s.ran == 0) std::this_thread::yield();
}

TEST(Thread, StartFailureSeamStartsNothing) {
  Shared s;
  platform::SetThreadStartFailsForTesting(true);
  EXPECT_EQ(_beginthreadex(nullptr, 0, CountAndReturn, &s, 0, nullptr), 0u);
  platform::SetThreadStartFailsForTesting(false);
  EXPECT_EQ(s.ran, 0);
  HANDLE h = Start(CountAndReturn, &s);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Finish(h), 0u);
  EXPECT_EQ(s.ran, 1);
}

unsigned PauseLongTimes(void*) {
  for (DWORD ms : {1000u, 0u, 60000u, 20u}) Sleep(ms);
  return 0;
}

TEST(PauseRecorder, SeesEveryPauseWithoutWaitingForIt) {
  platform::PauseRecorder recorder;
  HANDLE h = Start(PauseLongTimes, nullptr);
  ASSERT_NE(h, nullptr);
  // Real pauses would take over a minute.
  EXPECT_EQ(WaitForSingleObject(h, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(Finish(h), 0u);
  EXPECT_EQ(recorder.Durations(), (std::vector<DWORD>{1000, 0, 60000, 20}));
}

TEST(PauseRecorder, ForcedEndIsStillNoticed) {
  for (auto mode : {platform::PauseRecorder::Mode::kReturnAtOnce, platform::PauseRecorder::Mode::kWaitForReal}) {
    platform::PauseRecorder recorder(mode);
    Shared s;
    HANDLE h = Start(PauseInALoop, &s);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(recorder.WaitForCount(3, 10000));
    EXPECT_TRUE(TerminateThread(h, 1));
    EXPECT_EQ(Finish(h), 1u);
    const std::vector<DWORD> durations = recorder.Durations();
    EXPECT_EQ(durations.size(), recorder.Count());
    EXPECT_EQ(std::vector<DWORD>(durations.size(), 5), durations);
  }
}

TEST(PauseRecorder, RemovedRecorderRecordsNoMoreAndTheOlderOneIsBack) {
  platform::PauseRecorder outer;
  {
    platform::PauseRecorder inner;
    Sleep(111);
    EXPECT_EQ(inner.Durations(), std::vector<DWORD>{111});
  }
  Sleep(222);
  EXPECT_EQ(outer.Durations(), std::vector<DWORD>{222});
}

// The observer runs on the pausing thread, between what the thread did before the pause and after.
std::atomic<int> g_steps{0};
unsigned StepAndPauseTwice(void*) {
  for (DWORD ms : {7u, 9u}) {
    ++g_steps;
    Sleep(ms);
  }
  return 0;
}

TEST(PauseRecorder, ObserverSeesEachPauseOnThePausingThread) {
  g_steps = 0;
  std::vector<int> seen;  // steps done at the pause × 1000 + its duration
  const std::thread::id testThread = std::this_thread::get_id();
  bool onTestThread = false;
  platform::PauseRecorder recorder(platform::PauseRecorder::Mode::kReturnAtOnce, [&](DWORD ms) {
    seen.push_back(g_steps * 1000 + int(ms));
    onTestThread |= std::this_thread::get_id() == testThread;
  });
  HANDLE h = Start(StepAndPauseTwice, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Finish(h), 0u);
  EXPECT_EQ(seen, (std::vector<int>{1007, 2009}));
  EXPECT_FALSE(onTestThread);
  EXPECT_EQ(recorder.Durations(), (std::vector<DWORD>{7, 9}));
}

// A recorder removed while a thread is inside its observer: the owner it reaches must still be
// there when the call goes on. The marker, declared before the recorder, goes as soon as the
// recorder's destructor returns; the observer, once the destruction has begun, watches for that
// (for a bounded while, in case the destructor rightly waits for it) and must not see it.
TEST(PauseRecorder, DestructionWaitsForTheObserverCallsInProgress) {
  struct Probe {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, destroying = false, markerGone = false, sawMarkerGone = false;
  } probe;
  struct Marker {
    Probe& probe;
    ~Marker() {
      std::lock_guard lock(probe.mutex);
      probe.markerGone = true;
      probe.changed.notify_all();
    }
  };
  struct Owner {
    Marker marker;
    platform::PauseRecorder recorder;
  };
  for (auto mode : {platform::PauseRecorder::Mode::kReturnAtOnce, platform::PauseRecorder::Mode::kWaitForReal}) {
    probe.entered = probe.destroying = probe.markerGone = probe.sawMarkerGone = false;
    std::unique_ptr<Owner> owner(new Owner{Marker{probe}, platform::PauseRecorder(mode, [&](DWORD) {
                                             std::unique_lock lock(probe.mutex);
                                             probe.entered = true;
                                             probe.changed.notify_all();
                                             probe.changed.wait(lock, [&] { return probe.destroying; });
                                             probe.changed.wait_for(lock, std::chrono::milliseconds(200),
                                                                    [&] { return probe.markerGone; });
                                             probe.sawMarkerGone = probe.markerGone;
                                           })});
    std::thread pausing([] { Sleep(1); });
    {
      std::unique_lock lock(probe.mutex);
      probe.changed.wait(lock, [&] { return probe.entered; });
      probe.destroying = true;
      probe.changed.notify_all();
    }
    owner.reset();
    pausing.join();
    EXPECT_FALSE(probe.sawMarkerGone) << "the recorder was gone while its observer still ran";
    EXPECT_TRUE(probe.markerGone);
  }
}

std::atomic<bool> g_mayEnd{false};
unsigned PauseUntilMayEnd(void*) {
  while (!g_mayEnd) Sleep(1);
  return 0;
}

TEST(ClosedThreadLog, KeepsTheExitCodeOfEachClosedThreadHandle) {
  g_mayEnd = false;
  platform::ClosedThreadLog log;
  HANDLE ended = Start(Return7, nullptr);
  HANDLE running = Start(PauseUntilMayEnd, nullptr);
  ASSERT_NE(ended, nullptr);
  ASSERT_NE(running, nullptr);
  ASSERT_EQ(WaitForSingleObject(ended, 10000), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(ended));
  EXPECT_TRUE(CloseHandle(running));
  EXPECT_FALSE(CloseHandle(running));  // no longer a thread's handle: not recorded again
  g_mayEnd = true;
  const auto entries = log.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].handle, ended);
  EXPECT_EQ(entries[0].exitCode, 7u);
  EXPECT_EQ(entries[1].handle, running);
  EXPECT_EQ(entries[1].exitCode, STILL_ACTIVE);
}

// A worker's pauses keep a schedule: one that follows the last closely is measured from where the
// last was due to end, so none ends before its place on the schedule, and none sooner after its
// call than half its length; after a step longer than that it lasts its whole length from its call.
struct TimedPauses {
  DWORD milliseconds;
  std::chrono::milliseconds step;  // between two pauses, off the schedule's clock
  std::vector<std::chrono::steady_clock::time_point> calls, ends;
};

unsigned PauseOften(void* arg) {
  auto* run = static_cast<TimedPauses*>(arg);
  for (std::size_t i = 0; i < run->calls.size(); ++i) {
    if (run->step.count() > 0) std::this_thread::sleep_for(run->step);
    run->calls[i] = std::chrono::steady_clock::now();
    Sleep(run->milliseconds);
    run->ends[i] = std::chrono::steady_clock::now();
  }
  return 0;
}

TEST(Sleep, AWorkersPauseNeverEndsBeforeItsTime) {
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  const struct Row {
    const char* name;
    DWORD pause;
    milliseconds step;
    microseconds leastAfterCall;
    bool onOneSchedule;  // each pause ends no sooner than the first call plus its place's length
  } rows[] = {
      {"2 ms, back to back", 2, milliseconds(0), microseconds(1000), true},
      {"1 ms, back to back", 1, milliseconds(0), microseconds(500), true},
      {"20 ms, back to back", 20, milliseconds(0), microseconds(10000), true},
      {"2 ms after steps of 3 ms", 2, milliseconds(3), microseconds(2000), false},
      {"20 ms after steps of 12 ms", 20, milliseconds(12), microseconds(20000), false},
  };
  for (const Row& row : rows) {
    TimedPauses run{row.pause, row.step, {}, {}};
    run.calls.resize(row.pause >= 20 ? 10 : 60);
    run.ends.resize(run.calls.size());
    HANDLE worker = Start(PauseOften, &run);
    ASSERT_NE(worker, nullptr);
    ASSERT_EQ(WaitForSingleObject(worker, 60000), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(worker));
    const milliseconds length(row.pause);
    for (std::size_t i = 0; i < run.calls.size(); ++i) {
      EXPECT_GE(run.ends[i] - run.calls[i], row.leastAfterCall) << row.name << ", pause " << i;
      if (row.onOneSchedule) {
        EXPECT_GE(run.ends[i] - run.calls[0], length * int(i + 1)) << row.name << ", pause " << i;
      }
    }
  }
}

// Workers pausing alike wake together: every pause ends on its length's grid of the monotonic
// clock, never sooner than the schedule allows, and two workers begun apart share the instants.
// Each worker begins midway between two instants, where a pause measured from its call would end
// half a period off the grid. Lateness is allowed up to half a period, never earliness.
TEST(Sleep, WorkersOfOneDelayEndTheirPausesTogetherOnItsGrid) {
  using platform::schedule::GridInstantAtOrAfter;
  constexpr DWORD kPause = 40;
  const std::chrono::milliseconds length(kPause);
  TimedPauses first{kPause, {}, std::vector<std::chrono::steady_clock::time_point>(12), {}};
  TimedPauses second{kPause, {}, std::vector<std::chrono::steady_clock::time_point>(6), {}};
  first.ends.resize(first.calls.size());
  second.ends.resize(second.calls.size());
  std::this_thread::sleep_until(GridInstantAtOrAfter(std::chrono::steady_clock::now(), length, length / 2));
  HANDLE a = Start(PauseOften, &first);
  std::this_thread::sleep_until(GridInstantAtOrAfter(std::chrono::steady_clock::now() + length, length, length / 2));
  HANDLE b = Start(PauseOften, &second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(WaitForSingleObject(a, 60000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(b, 60000), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(a));
  EXPECT_TRUE(CloseHandle(b));
  // The instant each pause ended on: the grid instant at or before its end.
  const auto instants = [&](const TimedPauses& run, const char* name) {
    std::vector<std::chrono::steady_clock::time_point> result;
    for (std::size_t i = 0; i < run.calls.size(); ++i) {
      const auto least = GridInstantAtOrAfter(run.calls[i] + (i == 0 ? length : length / 2), length);
      EXPECT_GE(run.ends[i], least) << name << ", pause " << i;
      const auto instant = GridInstantAtOrAfter(run.ends[i] - length + std::chrono::nanoseconds(1), length);
      EXPECT_LT(run.ends[i] - instant, length / 2) << name << ", pause " << i << ": off the grid";
      result.push_back(instant);
    }
    return result;
  };
  const auto ofFirst = instants(first, "first");
  for (const auto& instant : instants(second, "second")) {
    EXPECT_NE(std::find(ofFirst.begin(), ofFirst.end(), instant), ofFirst.end())
        << "the second worker woke where the first did not";
  }
}

// Workers pausing at once on their grids, of a long delay, a short one and without limit: a request
// to end wakes the one it names from its pause at once, and the others go on pausing as before.
struct EndlessPauser {
  DWORD milliseconds;
  std::atomic<int> pauses{0};
};

unsigned PauseAgainAndAgain(void* arg) {
  auto* p = static_cast<EndlessPauser*>(arg);
  for (;;) {
    ++p->pauses;
    Sleep(p->milliseconds);
  }
}

TEST(Sleep, AnEndRequestWakesOnlyTheWorkerItNames) {
  constexpr DWORD kHour = 3600000;
  EndlessPauser pausers[] = {{kHour}, {kHour}, {kHour}, {2}, {2}, {INFINITE}};
  constexpr int kCount = int(std::size(pausers));
  HANDLE handles[kCount];
  for (int i = 0; i < kCount; ++i) {
    handles[i] = Start(PauseAgainAndAgain, &pausers[i]);
    ASSERT_NE(handles[i], nullptr);
  }
  // Each waits until it has begun its first pause, and the short ones their second.
  const auto pausing = [&](int i, int least) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (pausers[i].pauses < least && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pausers[i].pauses >= least;
  };
  for (int i = 0; i < kCount; ++i) ASSERT_TRUE(pausing(i, pausers[i].milliseconds == 2 ? 2 : 1)) << i;
  // End them in an order that mixes the kinds: one of the hour, the one without limit, a short one.
  const int order[] = {1, 5, 3, 0, 4, 2};
  bool ended[kCount] = {};
  for (const int target : order) {
    SCOPED_TRACE(target);
    std::promise<void> returned;
    auto done = returned.get_future();
    std::thread ender([&] {
      EXPECT_TRUE(TerminateThread(handles[target], DWORD(100 + target)));
      returned.set_value();
    });
    const bool inTime = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!inTime) ender.detach();
    ASSERT_TRUE(inTime) << "the end request did not wake its worker";
    ender.join();
    ended[target] = true;
    EXPECT_EQ(ExitCodeOf(handles[target]), DWORD(100 + target));
    for (int i = 0; i < kCount; ++i) {
      if (ended[i]) continue;
      EXPECT_EQ(ExitCodeOf(handles[i]), STILL_ACTIVE) << "worker " << i << " ended too";
      if (pausers[i].milliseconds == 2) {
        EXPECT_TRUE(pausing(i, pausers[i].pauses + 2)) << i << " stopped pausing";
      }
    }
  }
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(Finish(handles[i]), DWORD(100 + i));
  for (int i = 0; i < kCount; ++i) {
    if (pausers[i].milliseconds != 2) {
      EXPECT_EQ(pausers[i].pauses, 1) << i << " woke from its pause";
    }
  }
}

TEST(Sleep, OnAThreadOfItsOwnJustSleeps) {
  const auto before = std::chrono::steady_clock::now();
  Sleep(20);
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));
}

}  // namespace
