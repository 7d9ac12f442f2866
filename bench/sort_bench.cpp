// The work of the two sorts on 30 values, without a view and without their pauses: each pause is
// counted and skipped, so what remains is the comparisons and exchanges, each under the lock. Each
// iteration starts again from the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "doc/kestrune_doc.h"
#include "platform/win32/critical_section.h"
#include "view/calculations.h"
#include "view/shared_values.h"

namespace {

constexpr int kCount = CKestruneDoc::VALUE_COUNT;
enum Start { kDescending = 0, kAscending = 1, kRandom = 2 };

const char* LabelOf(int start) {
  return start == kDescending ? "descending" : start == kAscending ? "ascending" : "random";
}

// A document made as its template makes one, for its random values.
struct NewDocument : CKestruneDoc {};

// The values a sort starts from, with the lock that guards them; the random ones are a new
// document's.
class Bench {
 public:
  explicit Bench(int start) {
    InitializeCriticalSection(&m_lock);
    if (start == kRandom) {
      const NewDocument doc;
      std::copy_n(doc.m_nValues, kCount, m_start);
    } else {
      std::iota(m_start, m_start + kCount, 1);
      if (start == kDescending) std::reverse(m_start, m_start + kCount);
    }
  }
  ~Bench() { DeleteCriticalSection(&m_lock); }
  void Restart() { std::memcpy(m_values, m_start, sizeof m_start); }
  SharedValues Values() { return SharedValues(m_values, m_lock); }
  int* Data() { return m_values; }

 private:
  CRITICAL_SECTION m_lock;
  int m_start[kCount];
  int m_values[kCount];
};

template <typename Sort>
void RunSort(benchmark::State& state, Sort sort) {
  Bench bench(int(state.range(0)));
  long pauses = 0;
  const CalculationPause pause = [&pauses] { ++pauses; };
  for (auto _ : state) {
    bench.Restart();
    SharedValues values = bench.Values();
    sort(values, pause);
    benchmark::DoNotOptimize(bench.Data());
  }
  state.counters["pauses"] = benchmark::Counter(double(pauses), benchmark::Counter::kAvgIterations);
  state.SetLabel(LabelOf(int(state.range(0))));
}

void BM_BubbleSort(benchmark::State& state) {
  RunSort(state, [](SharedValues& values, const CalculationPause& pause) { BubbleSortValues(values, kCount, pause); });
}
BENCHMARK(BM_BubbleSort)->Arg(kDescending)->Arg(kAscending)->Arg(kRandom);

void BM_QuickSort(benchmark::State& state) {
  RunSort(state,
          [](SharedValues& values, const CalculationPause& pause) { QuickSortValues(values, 0, kCount - 1, pause); });
}
BENCHMARK(BM_QuickSort)->Arg(kDescending)->Arg(kAscending)->Arg(kRandom);

}  // namespace

BENCHMARK_MAIN();
