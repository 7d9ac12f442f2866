#pragma once
// A flag that its own thread sleeps on, until the flag is raised or an instant comes, and that
// any thread raises (internal to the platform's thread records). The flag is the kernel's wait
// word itself: neither side takes a lock, and a pause is one blocking system call. A worker pauses
// some fifty times a second, and on a virtual machine every lock and line of memory a waking thread
// touches costs more than the pause's own work, so the pause keeps to this one word.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform::detail {

class WakeWord {
 public:
  // The monotonic clock that the kernel's timed waits count on: steady_clock is that clock.
  using Clock = std::chrono::steady_clock;

  bool Raised() const { return m_word.load(std::memory_order_acquire) != 0; }

  // From any thread: raises the flag (for good) and wakes whoever sleeps on it. What the caller
  // wrote before is seen by a sleeper that sees the flag raised.
  void Raise();

  // On the thread that owns the word: sleeps until the flag is raised (true) or until `deadline`
  // (false; at once when it has passed). A signal or a spurious wake-up does not end the sleep.
  bool SleepUntil(Clock::time_point deadline);
  // The same without a limit: returns once the flag is raised.
  void Sleep();

 private:
  std::atomic<std::uint32_t> m_word{0};
};

}  // namespace platform::detail
