// The cost of one repaint frame of a view in a hot loop: painting a scene into the back buffer,
// then the blit onto the window, at 225 x 90 (one of 64 views tiled over a screen), 620 x 540,
// 1600 x 1200 and 3840 x 2160, each also as a multiple of one bare copy of a client-sized image
// measured in the same run ("copies"). A frame equal to the one before costs far less than one
// that differs (what was drawn and shown last is kept), so each scene is timed unchanged, changing
// in one cell, changing everywhere (two full boards in turn) and as the blinker field (100 blinkers
// over the board with grid lines, one generation per frame: every band of rows changes). The
// "...ThenShow" ones also let the toolkit paint and flush what the present handed it, on the Qt
// platform the environment names (offscreen by default). The "...Cold" ones sweep a buffer larger
// than the processor's last cache between frames, outside the timed part: in the program a frame
// comes every 20 ms, after the caches have served everything else, so the images, the drawing list
// and the code all come from memory as they do there. The "...Tiled..." one draws 64 views of
// 225 x 90 in turn, each frame finding its data where the other views' frames left the caches;
// the "...TiledPaused..." one also sleeps between rounds, as the program does between beats.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "doc/life_step.h"
#include "draw/directx_draw.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"
#include "platform/win32/window_manage.h"
#include "platform/win32/window_styles.h"

namespace {

LRESULT NoErase(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) return TRUE;
  return DefWindowProc(hWnd, msg, wParam, lParam);
}

// A shown window of the given client size with a ready presenter on it.
class Frame {
 public:
  Frame(int width, int height) {
    CREATESTRUCT cs{};
    cs.x = 20;
    cs.y = 20;
    cs.cx = width;
    cs.cy = height;
    cs.style = LONG(WS_VISIBLE);
    m_hWnd = platform::CreateWindowRecord(cs, &NoErase, nullptr);
    m_ready = m_hWnd && m_draw.Init(m_hWnd);
    GetClientRect(m_hWnd, &m_rc);
  }
  ~Frame() {
    m_draw.Release();
    DestroyWindow(m_hWnd);
  }
  bool ready() const { return m_ready; }
  CDirectXDraw& draw() { return m_draw; }
  const RECT* rect() const { return &m_rc; }

 private:
  HWND m_hWnd = nullptr;
  CDirectXDraw m_draw;
  RECT m_rc{0, 0, 0, 0};
  bool m_ready = false;
};

// The limit every frame is measured against: one copy of a client-sized image, as memcpy does it
// on this machine, hot in the cache (the median of many). Each benchmark below reports its time
// per frame as a multiple of it ("copies").
double ClientCopySeconds(int width, int height) {
  std::vector<std::uint32_t> from(std::size_t(width) * std::size_t(height), 0x00FFFFFF), to(from.size());
  std::vector<double> times;
  for (int i = 0; i < 201; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + 100, times.end());
  return times[100];
}

void ReportAgainstCopy(benchmark::State& state, int width, int height) {
  const double copy = ClientCopySeconds(width, height);
  state.counters["copies"] =
      benchmark::Counter(copy, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["copy_us"] = copy * 1e6;
  state.counters["copy_GBps"] = double(width) * height * 4 / copy / 1e9;
}

// The bare copy itself, for the record.
void BM_ClientCopy(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  std::vector<std::uint32_t> from(std::size_t(width) * std::size_t(height), 0x00FFFFFF), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
  }
  ReportAgainstCopy(state, width, height);
}

const std::vector<BYTE> kAllAlive(2500, 1);

// Times one frame per iteration on a client of the benchmark's size: `draw` paints the scene into
// the back buffer (told how many frames came before), then the frame is presented or not.
enum class Then { kKeep, kPresent, kShow };
enum class Caches { kHot, kCold };

// Reads a buffer twice the size of the last-level cache (at least 64 MB), so that what a frame
// touches is no longer in any cache.
[[gnu::noinline]] void EvictCaches() {
  static std::vector<std::uint64_t> sweep = [] {
    const long last_level = sysconf(_SC_LEVEL3_CACHE_SIZE);
    const std::size_t bytes = std::max<std::size_t>(std::size_t(64) << 20, 2 * std::size_t(std::max(last_level, 0L)));
    return std::vector<std::uint64_t>(bytes / sizeof(std::uint64_t), 1);
  }();
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < sweep.size(); i += 8) sum += sweep[i];  // one read per 64-byte line
  benchmark::DoNotOptimize(sum);
}

void TimeFrames(benchmark::State& state, Then then, const std::function<void(CDirectXDraw&, const RECT*, long)>& draw,
                Caches caches = Caches::kHot) {
  Frame frame(int(state.range(0)), int(state.range(1)));
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  QCoreApplication::processEvents();
  long frames = 0;
  for (auto _ : state) {
    if (caches == Caches::kCold) {
      state.PauseTiming();
      EvictCaches();
      state.ResumeTiming();
    }
    draw(frame.draw(), frame.rect(), frames++);
    if (then != Then::kKeep) frame.draw().Present();
    if (then == Then::kShow) QCoreApplication::processEvents();
  }
  ReportAgainstCopy(state, int(state.range(0)), int(state.range(1)));
}

void DrawFullGrid(CDirectXDraw& draw, const RECT* rect, long) {
  draw.DrawLife(kAllAlive.data(), RGB(0, 192, 64), rect, TRUE);
}
// The same full grid every frame: nothing changes after the first.
void BM_DrawLifeFullGridUnchangedThenPresent(benchmark::State& state) {
  TimeFrames(state, Then::kPresent, DrawFullGrid);
}
void BM_DrawLifeFullGridUnchanged(benchmark::State& state) { TimeFrames(state, Then::kKeep, DrawFullGrid); }

// Every cell alive and every other cell alive in turn, so that each frame differs from the one
// before in every row of cells: nothing of the last frame can be kept.
void DrawChangingEverywhere(CDirectXDraw& draw, const RECT* rect, long frame) {
  static const std::vector<BYTE> half = [] {
    std::vector<BYTE> cells(2500, 0);
    for (std::size_t i = 0; i < cells.size(); i += 2) cells[i] = 1;
    return cells;
  }();
  draw.DrawLife(frame % 2 == 0 ? kAllAlive.data() : half.data(), RGB(0, 192, 64), rect, TRUE);
}
void BM_DrawLifeChangingEverywhereThenPresent(benchmark::State& state) {
  TimeFrames(state, Then::kPresent, DrawChangingEverywhere);
}
void BM_DrawLifeChangingEverywhereThenShow(benchmark::State& state) {
  TimeFrames(state, Then::kShow, DrawChangingEverywhere);
}
void BM_DrawLifeChangingEverywhere(benchmark::State& state) { TimeFrames(state, Then::kKeep, DrawChangingEverywhere); }
void BM_DrawLifeChangingEverywhereThenPresentCold(benchmark::State& state) {
  TimeFrames(state, Then::kPresent, DrawChangingEverywhere, Caches::kCold);
}

// 100 blinkers, ten by ten and five cells apart, one generation per frame.
std::vector<BYTE> BlinkerField() {
  std::vector<BYTE> cells(2500, 0);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      for (int d = -1; d <= 1; ++d) cells[std::size_t(2 + 5 * i + d) * 50 + std::size_t(2 + 5 * j)] = 1;
  return cells;
}
void TimeBlinkerField(benchmark::State& state, Then then, Caches caches = Caches::kHot) {
  std::vector<BYTE> cells = BlinkerField(), next(cells.size());
  TimeFrames(
      state, then,
      [&](CDirectXDraw& draw, const RECT* rect, long) {
        life::ComputeNextGeneration(cells.data(), next.data());
        cells.swap(next);
        draw.DrawLife(cells.data(), RGB(0, 192, 64), rect, TRUE);
      },
      caches);
}
void BM_DrawLifeBlinkerFieldThenShow(benchmark::State& state) { TimeBlinkerField(state, Then::kShow); }
void BM_DrawLifeBlinkerFieldThenPresent(benchmark::State& state) { TimeBlinkerField(state, Then::kPresent); }
void BM_DrawLifeBlinkerField(benchmark::State& state) { TimeBlinkerField(state, Then::kKeep); }
void BM_DrawLifeBlinkerFieldThenPresentCold(benchmark::State& state) {
  TimeBlinkerField(state, Then::kPresent, Caches::kCold);
}

// 64 views of the blinker field in turn, each on a board of its own and without grid lines, as
// when 64 documents run in views tiled over a screen and tick together: one view's frame finds its
// board, images and drawing list where the 63 others' frames left the caches. Each view's frame
// (its generation, its scene and its present) is an item. With a pause, the thread sleeps that long
// after each round of the 64, as the program's user-interface thread waits for its next beat, and
// the time is the thread's CPU time alone: an idle core loses what its caches held, so that every
// frame fetches its data again, as the program's do.
void DrawTiled(benchmark::State& state, std::chrono::milliseconds pause) {
  constexpr int kViews = 64;
  struct View {
    Frame frame;
    std::vector<BYTE> cells = BlinkerField(), next = std::vector<BYTE>(cells.size());
    View(int width, int height) : frame(width, height) {}
  };
  std::vector<std::unique_ptr<View>> views;
  for (int k = 0; k < kViews; ++k) {
    views.push_back(std::make_unique<View>(int(state.range(0)), int(state.range(1))));
    if (!views.back()->frame.ready()) return state.SkipWithError("presenter not ready");
  }
  QCoreApplication::processEvents();
  auto cpu_seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
  };
  for (auto _ : state) {
    const double before = cpu_seconds();
    for (auto& view : views) {
      life::ComputeNextGeneration(view->cells.data(), view->next.data());
      view->cells.swap(view->next);
      view->frame.draw().DrawLife(view->cells.data(), RGB(0, 192, 64), view->frame.rect(), FALSE);
      view->frame.draw().Present();
    }
    if (pause.count() == 0) continue;
    state.SetIterationTime(cpu_seconds() - before);
    usleep(useconds_t(std::chrono::microseconds(pause).count()));
  }
  state.SetItemsProcessed(state.iterations() * kViews);
}

void BM_DrawLifeBlinkerFieldTiledThenPresent(benchmark::State& state) { DrawTiled(state, {}); }

void BM_DrawLifeBlinkerFieldTiledPausedThenPresent(benchmark::State& state) {
  DrawTiled(state, std::chrono::milliseconds(state.range(2)));
}

// One cell in the middle of a full grid turns on and off: the common case of a Life generation,
// where changes are local.
void BM_DrawLifeOneCellChangingThenPresent(benchmark::State& state) {
  std::vector<BYTE> cells = kAllAlive;
  TimeFrames(state, Then::kPresent, [&cells](CDirectXDraw& draw, const RECT* rect, long) {
    cells[25 * 50 + 25] ^= 1;
    draw.DrawLife(cells.data(), RGB(0, 192, 64), rect, TRUE);
  });
}

// The same frame again and again: what reaches the toolkit is unchanged after the first.
void BM_Present(benchmark::State& state) {
  Frame frame(int(state.range(0)), int(state.range(1)));
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  frame.draw().DrawLife(kAllAlive.data(), RGB(0, 192, 64), frame.rect(), TRUE);
  for (auto _ : state) frame.draw().Present();
  ReportAgainstCopy(state, int(state.range(0)), int(state.range(1)));
}

// Two frames in turn, so that every present changes what the window shows.
void BM_PresentChanging(benchmark::State& state) {
  Frame frame(int(state.range(0)), int(state.range(1)));
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  const std::vector<BYTE> none(2500, 0);
  bool alive = false;
  for (auto _ : state) {
    state.PauseTiming();
    alive = !alive;
    frame.draw().DrawLife(alive ? kAllAlive.data() : none.data(), RGB(0, 192, 64), frame.rect(), TRUE);
    state.ResumeTiming();
    frame.draw().Present();
  }
  ReportAgainstCopy(state, int(state.range(0)), int(state.range(1)));
}

void DrawSortScene(CDirectXDraw& draw, const RECT* rect, long) {
  static const std::vector<int> values = [] {
    std::vector<int> v(30);
    for (int i = 0; i < 30; ++i) v[std::size_t(i)] = (i * 7) % 29 + 1;
    return v;
  }();
  draw.DrawSort(values.data(), RGB(0, 0, 255), rect);
}
void BM_DrawSortThenPresent(benchmark::State& state) { TimeFrames(state, Then::kPresent, DrawSortScene); }
void BM_DrawSort(benchmark::State& state) { TimeFrames(state, Then::kKeep, DrawSortScene); }

// Repetitions give the median; the machine may be shared.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({225, 90})
      ->Args({620, 540})
      ->Args({1600, 1200})
      ->Args({3840, 2160})
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}
// Each cold frame first sweeps the caches (milliseconds, untimed): a fixed count keeps the run short.
void ColdSizes(benchmark::internal::Benchmark* b) {
  Sizes(b);
  b->Iterations(200);
}
BENCHMARK(BM_ClientCopy)->Apply(Sizes);
BENCHMARK(BM_DrawLifeFullGridUnchangedThenPresent)->Apply(Sizes);
BENCHMARK(BM_DrawLifeFullGridUnchanged)->Apply(Sizes);
BENCHMARK(BM_DrawLifeChangingEverywhereThenPresent)->Apply(Sizes);
BENCHMARK(BM_DrawLifeChangingEverywhereThenShow)->Apply(Sizes);
BENCHMARK(BM_DrawLifeChangingEverywhere)->Apply(Sizes);
BENCHMARK(BM_DrawLifeChangingEverywhereThenPresentCold)->Apply(ColdSizes);
BENCHMARK(BM_DrawLifeBlinkerFieldThenShow)->Apply(Sizes);
BENCHMARK(BM_DrawLifeBlinkerFieldThenPresent)->Apply(Sizes);
BENCHMARK(BM_DrawLifeBlinkerField)->Apply(Sizes);
BENCHMARK(BM_DrawLifeBlinkerFieldThenPresentCold)->Apply(ColdSizes);
BENCHMARK(BM_DrawLifeBlinkerFieldTiledThenPresent)
    ->Args({225, 90})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The program's beat: 20 ms, of which the round itself takes a millisecond or two.
BENCHMARK(BM_DrawLifeBlinkerFieldTiledPausedThenPresent)
    ->Args({225, 90, 18})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawLifeOneCellChangingThenPresent)->Apply(Sizes);
BENCHMARK(BM_Present)->Apply(Sizes);
BENCHMARK(BM_PresentChanging)->Apply(Sizes);
BENCHMARK(BM_DrawSortThenPresent)->Apply(Sizes);
BENCHMARK(BM_DrawSort)->Apply(Sizes);

}  // namespace
