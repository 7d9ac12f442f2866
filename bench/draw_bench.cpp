// The cost of one repaint frame of a view: painting a scene into the back buffer, then the blit
// onto the window. A running calculation repaints every 20 ms; a Life frame should stay within 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <vector>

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

void BM_DrawLifeFullGridThenPresent(benchmark::State& state) {
  Frame frame(620, 540);
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  const std::vector<BYTE> cells(2500, 1);
  for (auto _ : state) {
    frame.draw().DrawLife(cells.data(), RGB(0, 192, 64), frame.rect(), TRUE);
    frame.draw().Present();
  }
}

void BM_DrawLifeFullGrid(benchmark::State& state) {
  Frame frame(620, 540);
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  const std::vector<BYTE> cells(2500, 1);
  for (auto _ : state) frame.draw().DrawLife(cells.data(), RGB(0, 192, 64), frame.rect(), TRUE);
}

void BM_Present620x540(benchmark::State& state) {
  Frame frame(620, 540);
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  for (auto _ : state) frame.draw().Present();
}

void BM_DrawSortThenPresent(benchmark::State& state) {
  Frame frame(600, 450);
  if (!frame.ready()) return state.SkipWithError("presenter not ready");
  std::vector<int> values(30);
  for (int i = 0; i < 30; ++i) values[std::size_t(i)] = (i * 7) % 29 + 1;
  for (auto _ : state) {
    frame.draw().DrawSort(values.data(), RGB(0, 0, 255), frame.rect());
    frame.draw().Present();
  }
}

// Repetitions give the median that the 1 ms goal is about.
BENCHMARK(BM_DrawLifeFullGridThenPresent)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawLifeFullGrid)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Present620x540)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawSortThenPresent)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

// The windows need a Qt application; the offscreen platform unless the environment chooses another.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
