#include "platform/win32/thread_record.h"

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
  std::unique_lock lock(mutex_);
  if (milliseconds == 0) {
    if (!endAsked_) {
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
  } else {
    WaitFor(lock, milliseconds, [this] { return endAsked_; });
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
