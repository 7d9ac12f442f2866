#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "calc_support.h"
#include "platform/win32/pause_recorder.h"

namespace view_test {
namespace {

using platform::PauseRecorder;

Values Ascending() {
  Values v;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i) v[i] = i + 1;
  return v;
}
Values AllEqual() {
  Values v;
  v.fill(5);
  return v;
}
Values Mixed() {
  return {12, 3, 29, 3, 17, 1, 8, 8, 25, 14, 2, 29, 6, 19, 11, 4, 22, 8, 1, 27, 15, 9, 3, 20, 13, 7, 26, 10, 5, 18};
}
Values Extremes() {
  return {0,  -1, INT_MAX, INT_MIN, 1000, -7, 29,  1, INT_MIN, 42,         -100000, 3, 3,  INT_MAX, 0,
          -2, 5,  77,      -77,     12,   13, -13, 8, 1 << 30, -(1 << 30), 6,       9, -9, 2,       4};
}

// Pairs i < j with values[i] > values[j]: the bubble sort exchanges each once.
int Inversions(const Values& v) {
  int n = 0;
  for (int i = 0; i < CKestruneDoc::VALUE_COUNT; ++i)
    for (int j = i + 1; j < CKestruneDoc::VALUE_COUNT; ++j) n += v[i] > v[j];
  return n;
}

// The sorts run here on the test's thread, where a recorded pause returns at once.
class SortTest : public ViewTest {
 protected:
  SortTest() : h("Sort1", kDelay) { h.InitialUpdate(); }
  static constexpr int kDelay = 7;
  ViewHarness h;
};

TEST_F(SortTest, QuickSortOfTheWorkedExample) {
  int values[6] = {8, 9, 4, 6, 2, 5};
  std::vector<std::vector<int>> atPauses;
  PauseRecorder recorder(PauseRecorder::Mode::kReturnAtOnce, [&](DWORD) { atPauses.emplace_back(values, values + 6); });
  h.View().QuickSort(values, 0, 5);
  // Each pause comes after a range's exchanges, with its pivot (4, then 6) still at the front.
  EXPECT_EQ(atPauses, (std::vector<std::vector<int>>{{4, 2, 8, 6, 9, 5}, {2, 4, 6, 5, 9, 8}}));
  EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{2, 4, 5, 6, 8, 9}));
  EXPECT_EQ(recorder.Durations(), (std::vector<DWORD>{kDelay, kDelay}));
}

TEST_F(SortTest, TwoValuesAreOrderedAtOnceWithoutAPause) {
  int values[2] = {9, 8};
  PauseRecorder recorder;
  h.View().QuickSort(values, 0, 1);
  EXPECT_EQ(values[0], 8);
  EXPECT_EQ(values[1], 9);
  EXPECT_EQ(recorder.Count(), 0u);
}

// Another view's sort may exchange values while this one pauses: whatever it moved, the quick
// sort's own writes are exchanges, so the values stay the ones that were there.
TEST_F(SortTest, QuickSortKeepsTheValuesWhenAnotherSortExchangesThemDuringItsPauses) {
  const struct Row {
    const char* name;
    Values start;
    int pause;  // 1-based: the pause during which positions i and j are exchanged
    int i, j;
  } rows[] = {
      {"descending, first pause, the pivot's place", Descending(), 1, 0, 1},
      {"descending, first pause, far apart", Descending(), 1, 0, 29},
      {"descending, second pause", Descending(), 2, 0, 14},
      {"mixed, first pause", Mixed(), 1, 0, 20},
      {"mixed, third pause", Mixed(), 3, 5, 6},
      {"extremes, first pause", Extremes(), 1, 0, 2},
  };
  for (const Row& row : rows) {
    SetValues(h.Doc(), row.start);
    int seen = 0;
    PauseRecorder recorder(PauseRecorder::Mode::kReturnAtOnce, [&](DWORD) {
      if (++seen != row.pause) return;
      CsLock lock(h.Doc().m_csLock);
      std::swap(h.Doc().m_nValues[row.i], h.Doc().m_nValues[row.j]);
    });
    h.View().QuickSortAll();
    ASSERT_GE(seen, row.pause) << row.name;
    Values after = ValuesOf(h.Doc());
    Values expected = row.start;
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected) << row.name;
  }
}

// Bubble: a pause per exchange (one per inverted pair), then 30 ms. Quick: a pause per range of
// three or more, then one more. Both order by signed comparison, whatever the values.
TEST_F(SortTest, PausesAndResultOfBothSorts) {
  const struct Row {
    const char* name;
    Values start;
    int quickPauses;  // −1: not counted here
  } rows[] = {
      {"ascending", Ascending(), 14}, {"all equal", AllEqual(), 28}, {"descending", Descending(), 14},
      {"mixed", Mixed(), -1},         {"extremes", Extremes(), -1},
  };
  for (const Row& row : rows) {
    Values sorted = row.start;
    std::sort(sorted.begin(), sorted.end());
    {
      SetValues(h.Doc(), row.start);
      PauseRecorder recorder;
      h.View().BubbleSort();
      EXPECT_EQ(ValuesOf(h.Doc()), sorted) << "bubble, " << row.name;
      EXPECT_EQ(recorder.Durations(), Pauses(Inversions(row.start), kDelay, 30)) << "bubble, " << row.name;
    }
    {
      SetValues(h.Doc(), row.start);
      PauseRecorder recorder;
      h.View().QuickSortAll();
      EXPECT_EQ(ValuesOf(h.Doc()), sorted) << "quick, " << row.name;
      const std::vector<DWORD> pauses = recorder.Durations();
      EXPECT_TRUE(std::all_of(pauses.begin(), pauses.end(), [](DWORD ms) { return ms == kDelay; })) << row.name;
      if (row.quickPauses >= 0) {
        EXPECT_EQ(pauses.size(), std::size_t(row.quickPauses + 1)) << "quick, " << row.name;
      }
    }
  }
}

TEST_F(SortTest, DelayChangedDuringASortLengthensOnlyTheFollowingPauses) {
  SetValues(h.Doc(), Descending());
  int seen = 0;
  PauseRecorder recorder(PauseRecorder::Mode::kReturnAtOnce, [&](DWORD) {
    if (++seen == 3) h.View().m_nDelay = 50;
  });
  h.View().BubbleSort();
  std::vector<DWORD> expected = Pauses(435, 50, 30);
  std::fill_n(expected.begin(), 3, DWORD(kDelay));
  EXPECT_EQ(recorder.Durations(), expected);
}

// A negative delay pauses for no time, yet every pause is still taken (as Sleep(0)).
TEST_F(SortTest, NegativeDelayPausesForNoTimeAtEveryPause) {
  for (int delay : {-1, -500}) {
    h.View().m_nDelay = delay;
    SetValues(h.Doc(), Descending());
    {
      PauseRecorder recorder;
      h.View().BubbleSort();
      EXPECT_EQ(recorder.Durations(), Pauses(435, 0, 30)) << delay;
    }
    SetValues(h.Doc(), Descending());
    {
      PauseRecorder recorder;
      h.View().QuickSortAll();
      EXPECT_EQ(recorder.Durations(), Pauses(14, 0, 0)) << delay;
    }
  }
}

}  // namespace
}  // namespace view_test
