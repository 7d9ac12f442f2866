#include "platform/win32/wake_word.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

namespace platform::detail {

namespace {

// FUTEX_WAIT_BITSET takes an absolute time on CLOCK_MONOTONIC; FUTEX_WAIT (no limit) a null one.
long Wait(std::atomic<std::uint32_t>& word, const timespec* until) {
  auto* address = reinterpret_cast<std::uint32_t*>(&word);
  if (until == nullptr) return syscall(SYS_futex, address, FUTEX_WAIT_PRIVATE, 0u, nullptr, nullptr, 0u);
  return syscall(SYS_futex, address, FUTEX_WAIT_BITSET_PRIVATE, 0u, until, nullptr, FUTEX_BITSET_MATCH_ANY);
}

timespec ToTimespec(WakeWord::Clock::time_point t) {
  using std::chrono::duration_cast;
  using std::chrono::nanoseconds;
  using std::chrono::seconds;
  const auto since = t.time_since_epoch();
  const auto whole = duration_cast<seconds>(since);
  return timespec{time_t(whole.count()), long(duration_cast<nanoseconds>(since - whole).count())};
}

}  // namespace

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the kernel waits on the atomic's own four bytes");

void WakeWord::Raise() {
  m_word.store(1, std::memory_order_release);
  auto* address = reinterpret_cast<std::uint32_t*>(&m_word);
  syscall(SYS_futex, address, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0u);
}

bool WakeWord::SleepUntil(Clock::time_point deadline) {
  const timespec until = ToTimespec(deadline);
  for (;;) {
    if (Raised()) return true;
    // 0: woken (by Raise, or spuriously); EAGAIN: raised just before; EINTR: a signal. Each is
    // looked at again, so a deadline that passed meanwhile ends the sleep at the next call.
    if (Wait(m_word, &until) == 0 || errno == EAGAIN || errno == EINTR) continue;
    if (errno == ETIMEDOUT) return Raised();
    // The kernel refused the wait itself: sleep out the time unwoken rather than spin; a raise
    // is then seen at the end.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    return Raised();
  }
}

void WakeWord::Sleep() {
  while (!Raised()) {
    if (Wait(m_word, nullptr) != 0 && errno != EAGAIN && errno != EINTR) {
      // No way to block here: look again now and then rather than spin.
      const timespec pause{0, 10'000'000};
      nanosleep(&pause, nullptr);
    }
  }
}

}  // namespace platform::detail
