#pragma once
// The one schedule that the workers' pauses (Sleep on a platform thread) and the windows' timers
// (SetTimer) keep: both end on a grid of instants of the monotonic clock fixed by their length
// alone, counted from the clock's zero, so that the same length gives the same instants on every
// thread.
//
// Why one grid: many wake-ups due at one instant are served by one expiry of the kernel's timer,
// and a woken thread costs far less than when each comes at its own time; the user-interface
// thread likewise handles all window timers of one period in one pass, so their windows' repaints
// coalesce into one paint. And a repaint tick placed half a period from a worker's generations of
// the same length always falls between two of them: it sees exactly one new generation, where a
// tick beside a generation's instant would see none or two.

#include <chrono>

namespace platform::schedule {

using Clock = std::chrono::steady_clock;

// The first instant at or after `t` that lies `offset` past a whole multiple of `period` since the
// clock's zero. `period` is positive.
Clock::time_point GridInstantAtOrAfter(Clock::time_point t, Clock::duration period,
                                       Clock::duration offset = Clock::duration::zero());

// Where a worker's timed pause of `length`, begun at `call`, ends: on `length`'s grid (offset 0)
// and never sooner than asked. `lastDeadline` is where the thread's previous pause that ran its
// full length was due to end (the clock's epoch while none has). A pause that begins at most half
// its length after that deadline keeps the schedule: it ends at the first grid instant at least
// `length` after the deadline, which is how lateness of the wake-ups never adds up over a run of
// pauses. Otherwise (the first pause, one after a long step) it ends at the first grid instant at
// least `length` after the call.
Clock::time_point PauseDeadline(Clock::time_point call, Clock::time_point lastDeadline, Clock::duration length);

// A window timer of `period` ticks at the instants that lie half a period past a multiple of it.
// Its first tick, for a timer set at `setAt`: the first such instant at least half a period later.
Clock::time_point FirstTimerTick(Clock::time_point setAt, Clock::duration period);
// The timer's next tick once `now` has come: the first of its instants after `now` (ticks missed
// while the user-interface thread was busy are not made up).
Clock::time_point NextTimerTick(Clock::time_point now, Clock::duration period);

}  // namespace platform::schedule
