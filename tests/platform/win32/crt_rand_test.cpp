/*
 * Checks that crt::rand gives a new thread the same fixed sequence whatever another thread drew
 * before it, and that its values stay between 0 and crt::kRandMax.
 */
#include "platform/win32/crt_rand.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> FirstDraws(int n) {
  std::vector<int> draws;
  draws.reserve(std::size_t(n));
  for (int i = 0; i < n; ++i) draws.push_back(crt::rand());
  return draws;
}

TEST(CrtRand, EachThreadStartsTheKnownSequenceFromStateOne) {
  const std::vector<int> expected = {41, 18467, 6334, 26500, 19169};
  std::vector<int> a, b;
  // Joined before the next thread starts, so b matching shows that a's five draws did not advance
  // its state.
  std::thread([&] { a = FirstDraws(5); }).join();
  std::thread([&] { b = FirstDraws(5); }).join();
  EXPECT_EQ(a, expected);
  EXPECT_EQ(b, expected);
}

TEST(CrtRand, StaysWithinItsRange) {
  std::thread([] {
    for (int i = 0; i < 100000; ++i) {
      int r = crt::rand();
      ASSERT_GE(r, 0);
      ASSERT_LE(r, crt::kRandMax);
    }
  }).join();
}

}  // namespace
