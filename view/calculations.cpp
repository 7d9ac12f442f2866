/*
 * The sorts touch values only through SharedValues' locked steps, so their pauses run with no lock
 * held; the Life loop polls its two flags between callbacks.
 */
#include "view/calculations.h"

void BubbleSortValues(SharedValues& values, int count, const CalculationPause& pause) {
  for (int n = count - 1; n >= 1; --n) {
    for (int i = 0; i < n; ++i) {
      if (values.OrderPair(i, i + 1)) pause();
    }
  }
}

void QuickSortValues(SharedValues& values, int lo, int hi, const CalculationPause& pause) {
  while (lo < hi) {
    if (hi - lo == 1) {
      values.OrderPair(lo, hi);
      return;
    }
    const int pivot = values.MovePivotToFront(lo, (lo + hi) / 2);
    int i = lo + 1;
    int j = hi;
    for (;;) {
      while (i <= j && values.Get(i) <= pivot) ++i;
      // The pivot at lo stops j there; the bound holds even when a refill has replaced it meanwhile.
      while (j > lo && values.Get(j) > pivot) --j;
      // Equal indexes must stop too, since Exchange on one position would clear its value.
      if (i >= j) break;
      values.Exchange(i, j);
    }
    pause();
    // For 3 1 2 the pivot 1 moves to the front, j falls to 0, and positions 1..2 remain.
    values.PlacePivot(lo, j);
    QuickSortValues(values, lo, j - 1, pause);
    lo = j + 1;
  }
}

void RunLifeLoop(const std::atomic<int>& quit, const std::atomic<int>& running, const std::function<void()>& step,
                 const CalculationPause& pause, const CalculationPause& idle) {
  while (!quit) {
    if (running) {
      step();
      pause();
    } else {
      idle();
    }
  }
}
