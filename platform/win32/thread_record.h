#pragma once
// The state of one thread started by _beginthreadex, shared between the thread itself and the
// holders of its handle (internal to the platform's thread calls and Sleep).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/win32/thread.h"
#include "platform/win32/types.h"
#include "platform/win32/wake_word.h"

namespace platform::detail {

// Thrown on a platform thread to unwind it to its entry: by _endthreadex, and by a pause once
// the thread has been asked to end. Deliberately not a std::exception, so that program code
// catching those does not stop it.
struct ThreadExit {
  DWORD code;
};

class ThreadRecord {
 public:
  using Start = unsigned (*)(void*);
  ThreadRecord(Start start, void* arg, bool suspended);
  ~ThreadRecord();
  ThreadRecord(const ThreadRecord&) = delete;
  ThreadRecord& operator=(const ThreadRecord&) = delete;

  // Records made and not ended: threads running or waiting to, and records whose thread could
  // not be started until they are gone.
  static int LiveCount();

  // The record of the calling thread, or null when it was not started by _beginthreadex.
  static ThreadRecord* Current();

  // On the new thread: waits until resumed, runs the entry, and marks the record ended with the
  // exit code (the entry's result, or the code it was unwound with).
  void Run();
  // On the thread itself: pauses up to `milliseconds` (INFINITE: without limit), on the thread's
  // schedule (sleep.h); throws ThreadExit when an end has been asked for, before or during the
  // pause.
  void Pause(DWORD milliseconds);

  // From any thread.
  DWORD Resume();                           // previous suspend count
  bool WaitUntilEnded(DWORD milliseconds);  // true once ended
  DWORD ExitCode();                         // STILL_ACTIVE until ended
  // Leaves a request to end with `code` (the first request's code counts); false when the
  // thread has already ended.
  bool AskToEnd(DWORD code);

 private:
  using Clock = std::chrono::steady_clock;

  // Waits on the lock until `done()` or until `milliseconds` have passed (INFINITE: no limit).
  template <typename Done>
  bool WaitFor(std::unique_lock<std::mutex>& lock, DWORD milliseconds, Done done);

  const Start m_start;
  void* const m_arg;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_suspended;
  // Raised by the first request to end, once m_askedCode holds its code (never written again);
  // a pause sleeps on it alone, without the lock.
  WakeWord m_endAsked;
  DWORD m_askedCode = 0;
  bool m_ended = false;
  DWORD m_exitCode = STILL_ACTIVE;
  // Where the thread's last timed pause that ran its full length was due to end (the epoch while
  // none has); only the thread's own.
  Clock::time_point m_lastDeadline{};
};

// While set, _beginthreadex starts nothing (as when the system is out of threads). Off in the
// program: only the tests' seam (thread_testing.h) sets it.
std::atomic<bool>& ThreadStartFails();

}  // namespace platform::detail
