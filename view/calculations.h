#pragma once
// The worker's calculations apart from the view: the two sorts over the shared values and the Life
// loop, each pausing through a callback at its fixed points. The view runs them on its worker with
// pauses of its current delay; a benchmark or a test runs them with pauses of its own.

#include <atomic>
#include <functional>

#include "view/shared_values.h"

// A pause at one of a calculation's fixed points; the callee decides how long it lasts (the view:
// its delay at that moment, so a delay changed during a sort lengthens only the later pauses).
using CalculationPause = std::function<void()>;

// After its last pass, a bubble-sorting view pauses this long, whatever its delay, before it stops.
inline constexpr int kBubbleSortClosingPauseMs = 30;

// Bubble sort of positions 0..count−1: a pause after each exchange of neighbours. No early exit:
// every pass runs, exchanged or not.
void BubbleSortValues(SharedValues& values, int count, const CalculationPause& pause);

// Sorts positions lo..hi (both included): a pause once per partitioned range of three or more,
// taken while the range's pivot still stands at its front; two values are ordered at once. The left
// part recurses, the right part goes on in a loop.
void QuickSortValues(SharedValues& values, int lo, int hi, const CalculationPause& pause);

// The Life loop until quit is set: while running is set, a step and then a pause per pass; while
// it is not, a pass only waits, through idle (which may wait longer than a pause: there is nothing
// to do).
void RunLifeLoop(const std::atomic<int>& quit, const std::atomic<int>& running, const std::function<void()>& step,
                 const CalculationPause& pause, const CalculationPause& idle);
