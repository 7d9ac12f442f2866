#pragma once
// Sleeping to instants of a fixed grid on the monotonic clock, as the workers' pauses and the
// repaint timers keep one: for benchmarks that time bare threads beside the program's.
#include <cerrno>
#include <ctime>

namespace bench {

// The first instant a little ahead that is a whole multiple of `period_ns`: the same for every
// thread that asks within one period.
inline long long FirstGridInstantNs(long long period_ns) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return ((1000000000LL * now.tv_sec + now.tv_nsec) / period_ns + 2) * period_ns;
}

// Sleeps till the monotonic clock reads `at_ns`.
inline void SleepUntilNs(long long at_ns) {
  const timespec deadline{time_t(at_ns / 1000000000LL), long(at_ns % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace bench
