/*
 * Checks that a handle finds its own record or nothing: after its slot is reused, after a slot's
 * generations run out, when the table is full, when the number names no live record, and with four
 * threads at work. The tests add ints through AddValue, give them back through Delete, and compare
 * the handles collected on the way. Each test declares its own static table, so the slots and live
 * counts of one do not reach another.
 */
#include "platform/gdi/handle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace {

using platform::gdi::HandleTable;

// Tables live in static storage, as the platform's do: a table never frees its slots.
template <class Table>
std::uint64_t AddValue(Table& table, int value) {
  return table.Add(0, [value](int& record) { record = value; });
}

template <class Table>
void Delete(Table& table, std::uint64_t h) {
  // Kill must succeed before Free runs: if it fails, the assertion returns from this helper
  // without freeing the slot, while the calling test goes on.
  ASSERT_TRUE(table.Kill(h));
  table.Free(h);
}

TEST(HandleTable, AStaleHandleFindsNothingOnceItsSlotHoldsAnotherRecord) {
  static HandleTable<int, 1> table;
  const std::uint64_t old = AddValue(table, 7);
  ASSERT_NE(old, 0u);
  ASSERT_NE(table.Find(old), nullptr);
  EXPECT_EQ(*table.Find(old), 7);
  Delete(table, old);
  const std::uint64_t now = AddValue(table, 8);
  ASSERT_EQ(table.SlotOf(now), table.SlotOf(old));  // the slot is reused...
  EXPECT_NE(now, old);                              // ...under another handle
  EXPECT_EQ(table.Find(old), nullptr);
  EXPECT_FALSE(table.Kill(old));
  ASSERT_NE(table.Find(now), nullptr);
  EXPECT_EQ(*table.Find(now), 8);
  Delete(table, now);
  EXPECT_EQ(table.Live(), 0);
}

TEST(HandleTable, NoHandleIsMadeTwiceEvenWhenASlotsGenerationsRunOut) {
  static HandleTable<int, 1, 16, /*generations*/ 2> table;  // each slot lives 3 times
  std::vector<std::uint64_t> made;
  // Ten records at three per slot need at least four slots, so the loop has to move on from a
  // used-up slot, and the first slot must turn up exactly 3 times among the handles.
  for (int i = 0; i < 10; ++i) {
    made.push_back(AddValue(table, i));
    ASSERT_NE(made.back(), 0u);
    Delete(table, made.back());
  }
  EXPECT_EQ(std::set<std::uint64_t>(made.begin(), made.end()).size(), made.size());
  const auto first_slot = table.SlotOf(made.front());
  EXPECT_EQ(std::count_if(made.begin(), made.end(), [&](std::uint64_t h) { return table.SlotOf(h) == first_slot; }), 3);
  for (std::uint64_t h : made) EXPECT_EQ(table.Find(h), nullptr);
}

TEST(HandleTable, AFullTableMakesNoHandleUntilOneIsGivenBack) {
  static HandleTable<int, 1, /*segments*/ 1> table;  // 64 slots
  std::vector<std::uint64_t> made;
  for (std::uint32_t i = 0; i < table.kCapacity; ++i) made.push_back(AddValue(table, int(i)));
  EXPECT_EQ(std::count(made.begin(), made.end(), 0u), 0);
  // The refused add returns 0 and must leave the live count at capacity.
  EXPECT_EQ(AddValue(table, -1), 0u);
  EXPECT_EQ(table.Live(), int(table.kCapacity));
  Delete(table, made[5]);
  const std::uint64_t again = AddValue(table, -2);
  ASSERT_NE(again, 0u);
  EXPECT_EQ(*table.Find(again), -2);
  EXPECT_EQ(*table.Find(made[6]), 6);
}

TEST(HandleTable, WhatNamesNoLiveRecordOfThisTableFindsNothing) {
  static HandleTable<int, 1> table;
  static HandleTable<int, 2> other;
  const std::uint64_t mine = AddValue(table, 1), theirs = AddValue(other, 2);
  // A handle holds its slot in bits 0 to 21, a tag in bits 22 to 24 and the generation from bit 25
  // up. Several cases below change just one part of a live handle: adding 1 names the next slot,
  // adding 1 << 25 the next generation.
  const std::uint64_t tag_bits = std::uint64_t{7} << 22;
  struct Case {
    const char* what;
    std::uint64_t h;
  };
  const Case cases[] = {
      {"no handle", 0},
      {"a small number", 0x7777},
      {"all bits set", ~std::uint64_t{0}},
      {"another table's handle", theirs},
      {"this handle under another tag", (mine & ~tag_bits) | std::uint64_t{2} << 22},
      {"this slot, a later generation", mine + (std::uint64_t{1} << 25)},
      {"this slot, generation 0", mine & ((std::uint64_t{1} << 25) - 1)},
      {"a slot never used", mine + 1},
      {"a slot past the table's end", (mine & ~std::uint64_t{0x3FFFFF}) | 0x3FFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.Find(c.h), nullptr) << c.what;
    EXPECT_FALSE(table.Kill(c.h)) << c.what;
  }
  // The refused kills above must leave the one live record as it was.
  EXPECT_EQ(*table.Find(mine), 1);
  Delete(table, mine);
  Delete(other, theirs);
}

// Threads that make, look up and give back records at once each find only their own, and no
// handle is ever handed out twice.
TEST(HandleTable, ThreadsMakingAndGivingBackAtOnceNeverShareAHandle) {
  static HandleTable<int, 1> table;
  constexpr int kThreads = 4, kRounds = 3000;
  // Each thread writes only its own elements of made and wrong, both sized before the threads
  // start, so they need no lock; failures are counted there and checked after the join.
  std::vector<std::vector<std::uint64_t>> made(kThreads);
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        // Threads store different values (thread 1 in round 2 stores 3002 and -3002), so finding
        // another thread's record counts as wrong.
        const int value = t * kRounds + i;
        const std::uint64_t h = AddValue(table, value), kept = AddValue(table, -value);
        const int* record = table.Find(h);
        if (!record || *record != value || !table.Kill(h)) ++wrong[t];
        table.Free(h);
        if (table.Find(h) || !table.Find(kept) || *table.Find(kept) != -value || !table.Kill(kept)) ++wrong[t];
        table.Free(kept);
        made[t].push_back(h);
        made[t].push_back(kept);
      }
    });
  for (std::thread& thread : threads) thread.join();
  std::set<std::uint64_t> all;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(wrong[t], 0) << "thread " << t;
    all.insert(made[t].begin(), made[t].end());
  }
  EXPECT_EQ(all.size(), std::size_t{2 * kThreads * kRounds});
  EXPECT_EQ(table.Live(), 0);
}

}  // namespace
