#include "platform/win32/wake_word.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace {

using platform::detail::WakeWord;
using Clock = WakeWord::Clock;
using std::chrono::hours;
using std::chrono::milliseconds;

// Gives `done` up to a generous bound to become ready; a sleep that never ends fails here
// instead of hanging the suite (the thread is then left behind).
bool EndsInTime(std::future<void>& done) {
  return done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}

TEST(WakeWord, SleepEndsAtOnceWhenRaisedOrDue) {
  const struct Row {
    const char* name;
    bool raiseFirst;
    Clock::duration fromNow;
    bool expected;
  } rows[] = {
      {"raised before, an hour to go", true, hours(1), true},
      {"raised before, already due", true, -milliseconds(1), true},
      {"not raised, due a moment ago", false, -milliseconds(1), false},
      {"not raised, due now", false, Clock::duration::zero(), false},
  };
  for (const Row& row : rows) {
    WakeWord word;
    if (row.raiseFirst) word.Raise();
    EXPECT_EQ(word.SleepUntil(Clock::now() + row.fromNow), row.expected) << row.name;
    EXPECT_EQ(word.Raised(), row.raiseFirst) << row.name;
  }
  WakeWord atTheEpoch;
  EXPECT_FALSE(atTheEpoch.SleepUntil(Clock::time_point{}));
}

TEST(WakeWord, ARaiseFromAnotherThreadWakesASleeper) {
  for (const bool timed : {true, false}) {
    WakeWord word;
    std::atomic<bool> woke{false};
    std::promise<void> ended;
    auto done = ended.get_future();
    std::thread sleeper([&] {
      woke = timed ? word.SleepUntil(Clock::now() + hours(1)) : (word.Sleep(), true);
      ended.set_value();
    });
    std::this_thread::sleep_for(milliseconds(20));  // most often asleep by now; either order must work
    word.Raise();
    ASSERT_TRUE(EndsInTime(done)) << (timed ? "timed" : "without limit") << ": the raise did not wake it";
    sleeper.join();
    EXPECT_TRUE(woke) << (timed ? "timed" : "without limit");
  }
}

void NoteSignal(int) {}

// A signal interrupts the kernel's wait; the sleep must then go on to its deadline, neither end
// early nor stay asleep past it.
TEST(WakeWord, SignalsNeitherEndATimedSleepEarlyNorKeepItAsleep) {
  struct sigaction note {
  }, before{};
  note.sa_handler = NoteSignal;  // no SA_RESTART: the wait returns EINTR
  sigemptyset(&note.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &note, &before), 0);
  WakeWord word;
  std::atomic<bool> asleep{false};
  std::atomic<bool> result{true};
  Clock::time_point deadline, end;
  std::promise<void> ended;
  auto done = ended.get_future();
  std::thread sleeper([&] {
    deadline = Clock::now() + milliseconds(150);
    asleep = true;
    result = word.SleepUntil(deadline);
    end = Clock::now();
    ended.set_value();
  });
  while (!asleep) std::this_thread::yield();
  int sent = 0;
  while (done.wait_for(milliseconds(3)) != std::future_status::ready && sent < 1000) {
    pthread_kill(sleeper.native_handle(), SIGUSR1);
    ++sent;
  }
  ASSERT_TRUE(EndsInTime(done)) << "left asleep past its deadline";
  sleeper.join();
  sigaction(SIGUSR1, &before, nullptr);
  EXPECT_GT(sent, 5);
  EXPECT_FALSE(result) << "a signal counted as a raise";
  EXPECT_GE(end, deadline) << "a signal ended the sleep early";
}

}  // namespace
