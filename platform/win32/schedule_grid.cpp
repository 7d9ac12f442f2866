/*
 * Rounds instants up to a grid; the pause and timer functions differ only in the start and offset
 * they pass.
 */
#include "platform/win32/schedule_grid.h"

namespace platform::schedule {

Clock::time_point GridInstantAtOrAfter(Clock::time_point t, Clock::duration period, Clock::duration offset) {
  auto past = (t.time_since_epoch() - offset) % period;  // how far t lies past its grid instant
  // The remainder takes the dividend's sign: t 3, offset 5, period 10 gives -2, then 8, so the
  // result is 5.
  if (past < Clock::duration::zero()) past += period;
  return past == Clock::duration::zero() ? t : t + (period - past);
}

Clock::time_point PauseDeadline(Clock::time_point call, Clock::time_point lastDeadline, Clock::duration length) {
  const auto sinceLast = call - lastDeadline;
  const bool follows =
      lastDeadline != Clock::time_point{} && sinceLast >= Clock::duration::zero() && sinceLast <= length / 2;
  // With length 10 and last deadline 100, a call at 104 ends at 110, one at 106 at 120.
  return GridInstantAtOrAfter((follows ? lastDeadline : call) + length, length);
}

Clock::time_point FirstTimerTick(Clock::time_point setAt, Clock::duration period) {
  return GridInstantAtOrAfter(setAt + period / 2, period, period / 2);
}

Clock::time_point NextTimerTick(Clock::time_point now, Clock::duration period) {
  // One clock unit more keeps a tick due exactly now from being returned again.
  return GridInstantAtOrAfter(now + Clock::duration(1), period, period / 2);
}

}  // namespace platform::schedule
