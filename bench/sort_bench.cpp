// The work of the view's two sorts on 30 values, without their pauses: every pause is recorded and
// skipped, so what remains is the comparisons and exchanges, each under the document's lock, and
// the recording. Each iteration starts again from the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "doc/kestrune_doc.h"
#include "platform/win32/pause_recorder.h"
#include "view/kestrune_view.h"

namespace {

enum Start { kDescending = 0, kAscending = 1, kRandom = 2 };

const char* LabelOf(int start) {
  return start == kDescending ? "descending" : start == kAscending ? "ascending" : "random";
}

// A document and a view attached to it, without windows: the sorts need nothing more.
class Bench {
 public:
  explicit Bench(int start) {
    m_pDoc = static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject());
    m_pDoc->m_bAutoDelete = FALSE;
    m_pView = static_cast<CKestruneView*>(RUNTIME_CLASS(CKestruneView)->CreateObject());
    m_pDoc->AddView(m_pView);
    m_pView->m_nDelay = 0;
    if (start == kRandom) {
      std::memcpy(m_start, m_pDoc->m_nValues, sizeof m_start);
    } else {
      std::iota(m_start, m_start + CKestruneDoc::VALUE_COUNT, 1);
      if (start == kDescending) std::reverse(m_start, m_start + CKestruneDoc::VALUE_COUNT);
    }
  }
  ~Bench() {
    delete m_pView;  // leaves the document
    delete m_pDoc;
  }
  void Restart() { std::memcpy(m_pDoc->m_nValues, m_start, sizeof m_start); }
  CKestruneView& View() { return *m_pView; }
  CKestruneDoc& Doc() { return *m_pDoc; }

 private:
  CKestruneDoc* m_pDoc;
  CKestruneView* m_pView;
  int m_start[CKestruneDoc::VALUE_COUNT];
};

void BM_BubbleSort(benchmark::State& state) {
  Bench bench(int(state.range(0)));
  for (auto _ : state) {
    bench.Restart();
    platform::PauseRecorder recorder;
    bench.View().BubbleSort();
    benchmark::DoNotOptimize(bench.Doc().m_nValues);
  }
  state.SetLabel(LabelOf(int(state.range(0))));
}
BENCHMARK(BM_BubbleSort)->Arg(kDescending)->Arg(kAscending)->Arg(kRandom);

void BM_QuickSortAll(benchmark::State& state) {
  Bench bench(int(state.range(0)));
  for (auto _ : state) {
    bench.Restart();
    platform::PauseRecorder recorder;
    bench.View().QuickSortAll();
    benchmark::DoNotOptimize(bench.Doc().m_nValues);
  }
  state.SetLabel(LabelOf(int(state.range(0))));
}
BENCHMARK(BM_QuickSortAll)->Arg(kDescending)->Arg(kAscending)->Arg(kRandom);

}  // namespace

BENCHMARK_MAIN();
