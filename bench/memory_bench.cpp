// The program's resident memory over its use, measured on the whole application in this process
// (offscreen, settings in a temporary folder): after many cycles of new document, view and close,
// and while one Life view runs. Memory that stays flat is the goal; the counters are in MB.
//
//   memory_bench                       cycles, then one running view for 30 s
//   memory_bench --view_seconds=600 --benchmark_filter=RunningLifeView
//                                      the running view alone, for 10 minutes
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/kestrune_app.h"
#include "app/main_frame.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/qt/qt_backend.h"
#include "res/resource.h"

namespace {

int g_viewSeconds = 30;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs the event loop for ms, with the idle work the program's own loop does between events.
void RunFor(CWinApp& app, int ms) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (LONG count = 0; app.OnIdle(count); ++count) {
    }
    if (ms > 0) QThread::msleep(1);
  } while (clock.elapsed() < ms);
}

// The application as the program starts it, with no file on its command line.
class RunningApp {
 public:
  RunningApp() {
    static char name[] = "kestrune";
    static char* argv[] = {name, nullptr};
    AfxWinInit(1, argv);
    m_started = m_app.InitInstance();
  }
  ~RunningApp() {
    if (CWnd* main = m_app.m_pMainWnd; main && main->m_hWnd) main->SendMessage(WM_CLOSE);
    m_app.m_pMainWnd = nullptr;
    m_app.ExitInstance();
    RunFor(m_app, 0);
  }
  bool Started() const { return m_started; }
  CKestruneApp& App() { return m_app; }
  CMainFrame* MainFrame() { return static_cast<CMainFrame*>(m_app.m_pMainWnd); }
  void Command(UINT id) { MainFrame()->SendMessage(WM_COMMAND, id, 0); }
  // Closes the active document's frame as its close box does.
  void CloseActive() {
    if (CMDIChildWnd* child = MainFrame()->MDIGetActive()) child->SendMessage(WM_CLOSE);
    RunFor(m_app, 0);
  }

 private:
  CKestruneApp m_app;
  bool m_started = false;
};

// A new Life document in its frame, then closed: RSS after the first 100 cycles and after 1000.
void BM_OpenCloseCycles(benchmark::State& state) {
  RunningApp app;
  if (!app.Started()) {
    state.SkipWithError("the application did not start");
    return;
  }
  double after100 = 0, after1000 = 0;
  for (auto _ : state) {
    for (int cycle = 1; cycle <= 1000; ++cycle) {
      app.Command(ID_OPEN_LIFE);
      RunFor(app.App(), 0);
      app.CloseActive();
      if (cycle == 100) after100 = ResidentMegabytes();
    }
    after1000 = ResidentMegabytes();
  }
  state.counters["rss_after_100_MB"] = after100;
  state.counters["rss_after_1000_MB"] = after1000;
  state.counters["growth_MB"] = after1000 - after100;
  state.counters["growth_KB_per_cycle"] = (after1000 - after100) * 1024.0 / 900.0;
}
BENCHMARK(BM_OpenCloseCycles)->Iterations(1)->Unit(benchmark::kSecond);

// One Life view running at its new document's speed: RSS sampled every second after a warm-up of
// a tenth of the run (at least 2 s); the change is the last sample minus the first, the spread the
// largest minus the smallest. Run it alone (--benchmark_filter=RunningLifeView) to keep the
// cycles' freed memory out of its samples.
void BM_RunningLifeView(benchmark::State& state) {
  RunningApp app;
  if (!app.Started()) {
    state.SkipWithError("the application did not start");
    return;
  }
  std::vector<double> samples;
  for (auto _ : state) {
    app.Command(ID_OPEN_LIFE);
    app.Command(ID_START);
    RunFor(app.App(), std::max(2000, g_viewSeconds * 100));
    for (int second = 0; second <= g_viewSeconds; ++second) {
      samples.push_back(ResidentMegabytes());
      if (second < g_viewSeconds) RunFor(app.App(), 1000);
    }
    app.CloseActive();
  }
  const auto [least, most] = std::minmax_element(samples.begin(), samples.end());
  state.counters["seconds"] = g_viewSeconds;
  state.counters["rss_start_MB"] = samples.front();
  state.counters["rss_end_MB"] = samples.back();
  state.counters["rss_change_MB"] = samples.back() - samples.front();
  state.counters["rss_spread_MB"] = *most - *least;
}
BENCHMARK(BM_RunningLifeView)->Iterations(1)->Unit(benchmark::kSecond);

// Takes this program's own flag out of the arguments before the benchmark library sees them.
void TakeOwnFlags(int* argc, char** argv) {
  const std::string flag = "--view_seconds=";
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0)
      g_viewSeconds = std::max(1, std::atoi(argv[i] + flag.size()));
    else
      argv[kept++] = argv[i];
  }
  *argc = kept;
  argv[kept] = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  TakeOwnFlags(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qtApp(argc, argv);
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  // The settings the application reads and writes stay in a folder of the run's own.
  QTemporaryDir config;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
