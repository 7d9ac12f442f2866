#include "platform/win32/thread_record.h"

#include <sys/prctl.h>

#include <chrono>
#include <thread>

#include "platform/win32/schedule_grid.h"

namespace platform::detail {

namespace {
thread_local ThreadRecord* t_current = nullptr;
std::atomic<int> g_live{0};
}  // namespace

ThreadRecord::ThreadRecord(Start start, void* arg, bool suspended)
    : m_start(start), m_arg(arg), m_suspended(suspended) {
  ++g_live;
}

ThreadRecord::~ThreadRecord() {
  if (!m_ended) --g_live;  // its thread never ran
}

int ThreadRecord::LiveCount() { return g_live; }

ThreadRecord* ThreadRecord::Current() { return t_current; }

template <typename Done>
bool ThreadRecord::WaitFor(std::unique_lock<std::mutex>& lock, DWORD milliseconds, Done done) {
  if (milliseconds == INFINITE) {
    m_changed.wait(lock, done);
    return true;
  }
  return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), done);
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
      std::unique_lock lock(m_mutex);
      WaitFor(lock, INFINITE, [this] { return !m_suspended || m_endAsked.Raised(); });
      if (m_endAsked.Raised()) throw ThreadExit{m_askedCode};
    }
    code = m_start(m_arg);
  } catch (const ThreadExit& exit) {
    code = exit.code;
  }
  t_current = nullptr;
  // Notify under the lock: a waiter may close the last handle as soon as it sees the end, and
  // the record must not be gone while this thread still uses it (the thread's own reference
  // keeps it until Run returns).
  std::lock_guard lock(m_mutex);
  m_ended = true;
  m_exitCode = code;
  --g_live;  // under the lock, so whoever sees the end sees the count without it
  m_changed.notify_all();
}

void ThreadRecord::Pause(DWORD milliseconds) {
  // The start is read before anything else, on the monotonic clock, and the end waited for as an
  // absolute time, so that a spurious wake-up adds nothing to the pause.
  const auto now = Clock::now();
  if (milliseconds == INFINITE) {
    m_endAsked.Sleep();
  } else if (milliseconds == 0) {
    if (!m_endAsked.Raised()) std::this_thread::yield();
  } else {
    // On the grid of the pause's length (schedule_grid.h): all workers of one delay wake at the
    // same instants, which costs each of them less than waking alone, and a pause that follows the
    // last closely keeps the schedule, so lateness never adds up.
    const auto deadline = schedule::PauseDeadline(now, m_lastDeadline, std::chrono::milliseconds(milliseconds));
    if (!m_endAsked.SleepUntil(deadline)) m_lastDeadline = deadline;
  }
  if (m_endAsked.Raised()) throw ThreadExit{m_askedCode};
}

DWORD ThreadRecord::Resume() {
  std::lock_guard lock(m_mutex);
  if (!m_suspended || m_ended) return 0;
  m_suspended = false;
  m_changed.notify_all();
  return 1;
}

bool ThreadRecord::WaitUntilEnded(DWORD milliseconds) {
  std::unique_lock lock(m_mutex);
  return WaitFor(lock, milliseconds, [this] { return m_ended; });
}

DWORD ThreadRecord::ExitCode() {
  std::lock_guard lock(m_mutex);
  return m_exitCode;
}

bool ThreadRecord::AskToEnd(DWORD code) {
  std::lock_guard lock(m_mutex);
  if (m_ended) return false;
  if (!m_endAsked.Raised()) {
    m_askedCode = code;
    m_endAsked.Raise();
  }
  m_changed.notify_all();  // a thread still suspended waits on the lock, not on the word
  return true;
}

}  // namespace platform::detail
