#include "platform/win32/schedule_grid.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using platform::schedule::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// An instant so many microseconds after the clock's zero (the epoch stands for "none").
Clock::time_point At(long long us) { return Clock::time_point(microseconds(us)); }
const Clock::time_point kNone{};

TEST(ScheduleGrid, AnInstantOnTheGridIsItsOwnAndOthersGoToTheNext) {
  const struct Row {
    long long t, periodUs, offsetUs, expected;
  } rows[] = {
      {40000, 20000, 0, 40000},
      {40001, 20000, 0, 60000},
      {59999, 20000, 0, 60000},
      {40000, 20000, 10000, 50000},
      {50000, 20000, 10000, 50000},
      {50001, 20000, 10000, 70000},
      {3, 7, 0, 7},
      {0, 20000, 10000, 10000},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(
        platform::schedule::GridInstantAtOrAfter(At(row.t), microseconds(row.periodUs), microseconds(row.offsetUs)),
        At(row.expected))
        << row.t << " on " << row.periodUs << " + " << row.offsetUs;
  }
}

// All instants in microseconds; lengths in milliseconds.
TEST(ScheduleGrid, APauseEndsOnItsLengthsGridNeverSoonerThanAsked) {
  const struct Row {
    const char* name;
    long long call, lastDeadline;  // lastDeadline -1: none yet
    int length;
    long long expected;
  } rows[] = {
      {"the first pause, mid-period", 1010000, -1, 20, 1040000},
      {"the first pause, called on the grid", 1000000, -1, 20, 1020000},
      {"the first pause, just after the grid", 1000001, -1, 20, 1040000},
      {"following closely", 1020060, 1020000, 20, 1040000},
      {"following at half its length", 1030000, 1020000, 20, 1040000},
      {"after a long gap", 1030001, 1020000, 20, 1060000},
      {"after a gap of many periods", 5000000, 1020000, 20, 5020000},
      {"a last deadline in the future", 1010000, 1030000, 20, 1040000},
      {"a longer pause after a shorter one", 1010050, 1010000, 20, 1040000},
      {"a shorter pause after a longer one", 1020050, 1020000, 5, 1025000},
      {"a pause of 1 ms", 1000500, 1000000, 1, 1001000},
      {"a pause of 7 ms, first", 1000000, -1, 7, 1008000},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(platform::schedule::PauseDeadline(At(row.call), row.lastDeadline < 0 ? kNone : At(row.lastDeadline),
                                                milliseconds(row.length)),
              At(row.expected))
        << row.name;
  }
}

// Two workers of one delay, begun at different times, end their pauses at the same instants.
TEST(ScheduleGrid, TwoWorkersOfOneDelayEndTheirPausesTogether) {
  const milliseconds length(20);
  auto a = platform::schedule::PauseDeadline(At(1003000), kNone, length);
  auto b = platform::schedule::PauseDeadline(At(1011700), kNone, length);
  EXPECT_EQ(a, At(1040000));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a, b) << "pause " << i;
    // Each steps a different while and wakes a different while late before its next pause.
    a = platform::schedule::PauseDeadline(a + microseconds(40 + i), a, length);
    b = platform::schedule::PauseDeadline(b + microseconds(900), b, length);
  }
}

TEST(ScheduleGrid, ATimersTicksLieHalfAPeriodOffItsGridAndTheFirstNoSoonerThanThat) {
  const struct Row {
    const char* name;
    long long setAt;
    int period;
    long long first;
  } rows[] = {
      {"set on a grid instant of the workers", 1000000, 20, 1010000},
      {"set just after it", 1000001, 20, 1030000},
      {"set half a period before a tick", 1010000, 20, 1030000},
      {"set just before a tick", 1009999, 20, 1030000},
      {"a 15 ms timer", 1000000, 15, 1012500},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(platform::schedule::FirstTimerTick(At(row.setAt), milliseconds(row.period)), At(row.first)) << row.name;
  }
  // From a tick, the next is a period on however late the tick was handled, short of a period.
  const milliseconds period(20);
  for (long long late : {0LL, 1LL, 1500LL, 19999LL}) {
    EXPECT_EQ(platform::schedule::NextTimerTick(At(1010000 + late), period), At(1030000)) << late;
  }
  EXPECT_EQ(platform::schedule::NextTimerTick(At(1030000), period), At(1050000)) << "a period late: skipped";
}

}  // namespace
