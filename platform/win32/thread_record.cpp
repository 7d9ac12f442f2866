#include "platform/win32/thread_record.h"

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::detail {

namespace {
thread_local ThreadRecord* t_current = nullptr;
std::atomic<int> g_live{0};
}  // namespace

ThreadRecord::ThreadRecord(Start start, void* arg, bool suspended) : start_(start), arg_(arg), suspended_(suspended) {
  ++g_live;
}

ThreadRecord::~ThreadRecord() {
  if (!ended_) --g_live;  // its thread never ran
}

int ThreadRecord::LiveCount() { return g_live; }

ThreadRecord* ThreadRecord::Current() { return t_current; }

template <typename Done>
bool ThreadRecord::WaitFor(std::unique_lock<std::mutex>& lock, DWORD milliseconds, Done done) {
  if (milliseconds == INFINITE) {
    changed_.wait(lock, done);
    return true;
  }
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), done);
}

void ThreadRecord::Run() {
  t_current = this;
  // A worker's pauses set its pace, so they end when asked: the kernel's default slack of 50 us
  // on every timed wait was a twentieth of a 1 ms pause. (The least slack the kernel takes is 1 ns;
  // 0 would mean the default.)
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  DWORD code;
  try {
    {
      std::unique_lock lock(mutex_);
      WaitFor(lock, INFINITE, [this] { return !suspended_ || endAsked_; });
      if (endAsked_) throw ThreadExit{askedCode_};
    }
    code = start_(arg_);
  } catch (const ThreadExit& exit) {
    code = exit.code;
  }
  t_current = nullptr;
  // Notify under the lock: a waiter may close the last handle as soon as it sees the end, and
  // the record must not be gone while this thread still uses it (the thread's own reference
  // keeps it until Run returns).
  std::lock_guard lock(mutex_);
  ended_ = true;
  exitCode_ = code;
  --g_live;  // under the lock, so whoever sees the end sees the count without it
  changed_.notify_all();
}

void ThreadRecord::Pause(DWORD milliseconds) {
  // The deadline is fixed before anything else, on the monotonic clock, and waited for as an
  // absolute time, so that taking the lock or a spurious wake-up adds nothing to the pause.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  std::unique_lock lock(mutex_);
  if (milliseconds == INFINITE) {
    WaitFor(lock, INFINITE, [this] { return endAsked_; });
  } else if (milliseconds == 0) {
    if (!endAsked_) {
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
  } else {
    // A wake-up comes some tens of microseconds after the time asked for, which is a hundredth
    // of a 2 ms pause: the wait ends earlier by as much as the last ones were late, and the pause
    // then ends on time, awake, never before its deadline.
    const auto woken_at = deadline - lateness_;
    if (!changed_.wait_until(lock, woken_at, [this] { return endAsked_; })) {
      const auto late = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - woken_at);
      constexpr std::chrono::nanoseconds kMostLateness = std::chrono::microseconds(200);
      lateness_ = std::clamp(lateness_ + (late - lateness_) / 8, std::chrono::nanoseconds(0), kMostLateness);
      lock.unlock();
      while (Clock::now() < deadline) std::this_thread::yield();
      lock.lock();
    }
  }
  if (endAsked_) throw ThreadExit{askedCode_};
}

DWORD ThreadRecord::Resume() {
  std::lock_guard lock(mutex_);
  if (!suspended_ || ended_) return 0;
  suspended_ = false;
  changed_.notify_all();
  return 1;
}

bool ThreadRecord::WaitUntilEnded(DWORD milliseconds) {
  std::unique_lock lock(mutex_);
  return WaitFor(lock, milliseconds, [this] { return ended_; });
}

DWORD ThreadRecord::ExitCode() {
  std::lock_guard lock(mutex_);
  return exitCode_;
}

bool ThreadRecord::AskToEnd(DWORD code) {
  std::lock_guard lock(mutex_);
  if (ended_) return false;
  if (!endAsked_) {
    endAsked_ = true;
    askedCode_ = code;
  }
  changed_.notify_all();
  return true;
}

}  // namespace platform::detail
