/*
 * Records each pause first, then leaves it to the calling thread's record or, without one, sleeps
 * here until a monotonic deadline.
 */
#include "platform/win32/sleep.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/win32/pause_recorder.h"
#include "platform/win32/thread.h"
#include "platform/win32/thread_record.h"

void Sleep(DWORD milliseconds) {
  const bool wait = platform::PauseRecorder::RecordPause(milliseconds);
  if (auto* self = platform::detail::ThreadRecord::Current()) {
    // A pause not to be taken still goes through Pause, as 0, so a request to end the thread is
    // noticed.
    self->Pause(wait ? milliseconds : 0);
    return;
  }
  if (!wait) return;
  if (milliseconds == INFINITE) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  // An absolute deadline on the monotonic clock: a signal that interrupts the sleep does not
  // lengthen it.
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += time_t(milliseconds / 1000);
  deadline.tv_nsec += long(milliseconds % 1000) * 1000000L;
  // clock_nanosleep rejects a tv_nsec of a full second; both parts are below one, so a single
  // carry is enough.
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_nsec -= 1000000000L;
    ++deadline.tv_sec;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}
