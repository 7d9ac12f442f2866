// The whole program as the user runs it: the application's own objects and event loop, with 1, 8,
// 16 and 32 Life views running at once for a fixed number of repaint ticks. It reports, per run,
// each view's repaints per second, the user-interface thread's CPU share, the cost of one tick's
// handling (its paint into the back buffer and its present) and the toolkit's paint and flush per
// tick, both as percentiles; the generations per second that one running view's worker reaches at
// delays from 2 to 100 ms against 1000 / delay; and the resident memory with 0, 1 and 10 documents.
//
// It runs on whatever Qt platform the environment names: offscreen by default, or a real X server:
//   QT_QPA_PLATFORM=offscreen build/plain/bench/app_bench
//   DISPLAY=:N QT_QPA_PLATFORM=xcb build/plain/bench/app_bench
// Optional arguments: the number of ticks per run (default 250, five seconds at 50 Hz), then the
// parts to run, when not all of them: any of memory, full, 1, 8, 16, 32 and pacing, e.g.
//   build/plain/bench/app_bench 250 1 8      # only one and eight running views, as when profiling
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/kestrune_app.h"
#include "doc/kestrune_doc.h"
#include "platform/afx/dialogs/message_box_testing.h"
#include "platform/afx/dialogs/modal_seam_testing.h"
#include "platform/afx/docmgr/doc_template.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/messages.h"
#include "platform/win32/pause_recorder.h"
#include "res/resource.h"
#include "view/kestrune_view.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, std::size_t(std::lround(p * double(values.size() - 1))));
  return values[at];
}

// The application object of the toolkit, timing the outermost handling of each event: timer
// events (each one a view's repaint tick, told apart by the timer's id) and the toolkit's own
// painting and flushing to the screen.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (!m_recording || m_depth != m_recordDepth) {
      ++m_depth;
      const bool handled = QApplication::notify(receiver, event);
      --m_depth;
      return handled;
    }
    const QEvent::Type type = event->type();
    // QTimer objects are the loop's own (idle passes, this benchmark's waits); the views' repaint
    // timers are plain timer events of the platform's timer object.
    const bool tick = type == QEvent::Timer && !qobject_cast<QTimer*>(receiver) && !receiver->isWidgetType() &&
                      receiver->parent() == QCoreApplication::instance();
    const int timerId = tick ? static_cast<QTimerEvent*>(event)->timerId() : 0;
    const auto start = Clock::now();
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    const double spent = Seconds(Clock::now() - start);
    if (timerId != 0 && spent > 0) {
      if (++m_ticks[timerId] == m_quitAfter && m_quitLoop) m_quitLoop->quit();
      m_tickCosts.push_back(spent);
    } else if (type == QEvent::UpdateRequest || type == QEvent::Paint) {
      m_toolkitCost += spent;
    }
    return handled;
  }

  void StartRecording() {
    m_ticks.clear();
    m_tickCosts.clear();
    m_toolkitCost = 0;
    // The loop that is about to run is nested in the handling of the event running it.
    m_recordDepth = m_depth;
    m_recording = true;
  }
  void StopRecording() { m_recording = false; }
  // Ends the loop once some timer has ticked this many times while recording.
  void QuitAfterTicks(int ticks, QEventLoop* loop) {
    m_quitAfter = ticks;
    m_quitLoop = loop;
  }

  // Ticks per Qt timer: the timers of the running views, plus any other timer that fired.
  const std::unordered_map<int, int>& Ticks() const { return m_ticks; }
  const std::vector<double>& TickCosts() const { return m_tickCosts; }
  double ToolkitCost() const { return m_toolkitCost; }

 private:
  int m_depth = 0;
  int m_recordDepth = 0;
  bool m_recording = false;
  std::unordered_map<int, int> m_ticks;
  std::vector<double> m_tickCosts;
  double m_toolkitCost = 0;
  int m_quitAfter = 0;
  QEventLoop* m_quitLoop = nullptr;
};

// Worker pauses, counted per thread: a Life worker pauses once per generation.
class GenerationCounter {
 public:
  GenerationCounter()
      : m_recorder(platform::PauseRecorder::Mode::kWaitForReal, [this](DWORD) {
          timespec cpu{};
          clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
          std::lock_guard lock(m_mutex);
          Worker& worker = m_workers[std::this_thread::get_id()];
          const double now = double(cpu.tv_sec) + 1e-9 * double(cpu.tv_nsec);
          if (worker.pauses++ == 0) worker.first_cpu = now;
          worker.last_cpu = now;
        }) {}
  struct Worker {
    long pauses = 0;
    double first_cpu = 0, last_cpu = 0;  // the thread's CPU seconds at its first and last pause seen
  };
  std::map<std::thread::id, Worker> Take() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_workers, {});
  }

 private:
  std::mutex m_mutex;
  std::map<std::thread::id, Worker> m_workers;
  platform::PauseRecorder m_recorder;
};

// The program's application, counting its idle passes.
class CountingApp : public CKestruneApp {
 public:
  BOOL OnIdle(LONG lCount) override {
    if (lCount == 0) ++m_nIdlePasses;
    const auto start = Clock::now();
    const BOOL more = CKestruneApp::OnIdle(lCount);
    m_idleSeconds += Seconds(Clock::now() - start);
    return more;
  }
  long m_nIdlePasses = 0;
  double m_idleSeconds = 0;
};

// Runs the event loop (the application's, with its idle processing) for a while.
void RunLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

class Bench {
 public:
  Bench(TimedApplication& qt, int ticks, std::vector<std::string> parts)
      : m_qt(qt), m_ticks(ticks), m_parts(std::move(parts)) {}

  bool Start() {
    const std::string config = (std::filesystem::temp_directory_path() / "kestrune-app-bench").string();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(config));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config));
    platform::SetMessageBoxHandlerForTesting([](const MessageBoxCall& call) {
      std::fprintf(stderr, "message box: %s\n", call.text.str().c_str());
      return IDOK;
    });
    platform::SetModalHandlerForTesting([](const platform::ModalRequest&, platform::ModalAnswer& answer) {
      answer.result = IDCANCEL;
      return true;
    });
    char name[] = "kestrune";
    char* argv[] = {name, nullptr};
    AfxWinInit(1, argv);
    if (!m_app.InitInstance()) return false;
    return true;
  }

  // The application's own loop, with the measurements run from inside it; ends with the main
  // frame's close, as the user ends the program.
  int Run() {
    QTimer::singleShot(0, [this] {
      Settle(500);
      if (Runs("memory")) Memory();
      if (Runs("full")) OneFullFrame();
      for (int views : {1, 8, 16, 32})
        if (Runs(std::to_string(views))) Running(views);
      if (Runs("pacing")) Pacing();
      CloseAll();
      if (CWnd* main = m_app.m_pMainWnd; main && main->m_hWnd) main->SendMessage(WM_CLOSE);
    });
    return m_app.Run();
  }

  void Memory() {
    std::printf("resident memory (MB)\n");
    std::printf("  documents 0: %.1f\n", ResidentMegabytes());
    OpenLife(1);
    Settle(300);
    std::printf("  documents 1: %.1f\n", ResidentMegabytes());
    OpenLife(9);
    Settle(300);
    std::printf("  documents 10: %.1f\n", ResidentMegabytes());
    CloseAll();
    Settle(300);
  }

  void Running(int views) {
    OpenLife(views);
    Settle(300);
    for (CKestruneView* view : m_views) view->SendMessage(WM_COMMAND, ID_START, 0);
    Settle(200);  // the timers and workers settle in
    std::printf("%d running views", views);
    Measure();
    CloseAll();
    Settle(300);
  }

  // One view with a 620 x 540 client area, every cell alive, the grid shown and generations off:
  // the repaint timer still ticks, and each tick draws the dearest Life frame.
  void OneFullFrame() {
    OpenLife(1);
    Settle(300);
    CKestruneView* view = m_views.front();
    if (QWidget* frame = platform::qt::WidgetHost::Of(view->GetParentFrame()->m_hWnd)->Frame()) {
      RECT client{0, 0, 0, 0};
      view->GetClientRect(&client);
      frame->resize(frame->size() + QSize(620 - int(client.right), 540 - int(client.bottom)));
    }
    Settle(300);
    CKestruneDoc* doc = m_docs.front();
    const std::vector<BYTE> alive(sizeof(doc->m_cells), 1);
    doc->SetCells(alive.data());
    doc->m_bShowGrid = TRUE;
    view->SendMessage(WM_COMMAND, ID_START, 0);
    view->SendMessage(WM_COMMAND, ID_STOP, 0);
    Settle(200);
    std::printf("one full Life frame, generations off");
    Measure();
    CloseAll();
    Settle(300);
  }

  void Measure() {
    GenerationCounter generations;
    m_qt.StartRecording();
    const long idleStart = m_app.m_nIdlePasses;
    const double idleTimeStart = m_app.m_idleSeconds;
    const double cpuStart = ThreadCpuSeconds();
    const auto start = Clock::now();
    // A fixed number of ticks of the first view that ticks, or at most twice the time they take.
    // The loop ends from the tick that reaches the count, so that no timer of the benchmark's own
    // wakes the loop (and its idle processing) meanwhile.
    QEventLoop loop;
    m_qt.QuitAfterTicks(m_ticks, &loop);
    QTimer::singleShot(2 * m_ticks * int(REPAINT_PERIOD_MS), &loop, &QEventLoop::quit);
    loop.exec();
    m_qt.QuitAfterTicks(0, nullptr);
    const double wall = Seconds(Clock::now() - start);
    const long idlePasses = m_app.m_nIdlePasses - idleStart;
    const double idleTime = m_app.m_idleSeconds - idleTimeStart;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    m_qt.StopRecording();
    const auto gens = generations.Take();

    std::vector<double> rates;
    rates.reserve(m_qt.Ticks().size());
    for (const auto& [id, count] : m_qt.Ticks()) rates.push_back(double(count) / wall);
    std::sort(rates.begin(), rates.end());
    const std::vector<double>& costs = m_qt.TickCosts();
    std::vector<double> genRates;
    genRates.reserve(gens.size());
    for (const auto& [thread, worker] : gens) genRates.push_back(double(worker.pauses) / wall);
    std::sort(genRates.begin(), genRates.end());
    const int delay = m_views.empty() ? 0 : int(m_views.front()->m_nDelay);
    RECT client{0, 0, 0, 0};
    if (!m_views.empty()) m_views.front()->GetClientRect(&client);
    std::printf(" (client %ld x %ld), %.2f s\n", long(client.right), long(client.bottom), wall);
    std::printf("  repaints per second per view: median %.1f, min %.1f, max %.1f (timers seen %zu)\n",
                Percentile(rates, 0.5), rates.empty() ? 0 : rates.front(), rates.empty() ? 0 : rates.back(),
                rates.size());
    std::printf("  user-interface thread CPU: %.1f %% of a core\n", 100 * cpu / wall);
    std::printf("  one tick (paint + present): p50 %.3f ms, p99 %.3f ms\n", 1e3 * Percentile(costs, 0.5),
                1e3 * Percentile(costs, 0.99));
    std::printf("  toolkit paint + flush: %.3f ms per tick\n",
                costs.empty() ? 0 : 1e3 * m_qt.ToolkitCost() / double(costs.size()));
    std::printf("  worker pauses (one per generation) per second per view: median %.1f at delay %d (1000/delay %.1f)\n",
                Percentile(genRates, 0.5), delay, delay > 0 ? 1000.0 / delay : 0.0);
    std::printf("  idle passes per second: %.1f, %.1f %% of a core\n", double(idlePasses) / wall,
                100 * idleTime / wall);
  }

  // One running view at each delay: the worker's generations per second against 1000 / delay.
  void Pacing() {
    OpenLife(1);
    Settle(300);
    CKestruneView* view = m_views.front();
    std::printf("pacing of one running view (generations per second)\n");
    for (int delay : {2, 5, 10, 20, 50, 100}) {
      view->m_nDelay = delay;
      view->SendMessage(WM_COMMAND, ID_START, 0);
      Settle(2 * delay + 50);
      GenerationCounter generations;
      const auto start = Clock::now();
      Settle(delay <= 10 ? 2000 : 4000);
      const double wall = Seconds(Clock::now() - start);
      long count = 0;
      double cpu = 0;
      for (const auto& [thread, worker] : generations.Take())
        if (worker.pauses > count) {
          count = worker.pauses;
          cpu = worker.last_cpu - worker.first_cpu;
        }
      const double rate = double(count) / wall, ideal = 1000.0 / delay;
      std::printf("  delay %3d ms: %7.1f  (%.4f of %.1f), worker CPU %.2f %% of a core\n", delay, rate, rate / ideal,
                  ideal, 100.0 * cpu / wall);
    }
    CloseAll();
    Settle(300);
  }

 private:
  static void Settle(int milliseconds) { RunLoopFor(milliseconds); }

  void OpenLife(int count) {
    for (int i = 0; i < count; ++i) {
      if (!m_app.OpenDocumentOfType("Life")) return;
      CKestruneDoc* doc = LastDocument();
      if (!doc) return;
      POSITION pos = doc->GetFirstViewPosition();
      if (auto* view = pos ? dynamic_cast<CKestruneView*>(doc->GetNextView(pos)) : nullptr) {
        view->m_nDelay = int(REPAINT_PERIOD_MS);
        m_views.push_back(view);
      }
      m_docs.push_back(doc);
    }
  }

  CKestruneDoc* LastDocument() {
    CKestruneDoc* last = nullptr;
    POSITION tpos = m_app.GetFirstDocTemplatePosition();
    while (tpos) {
      CDocTemplate* pTemplate = m_app.GetNextDocTemplate(tpos);
      POSITION dpos = pTemplate->GetFirstDocPosition();
      while (dpos) {
        auto* doc = static_cast<CKestruneDoc*>(pTemplate->GetNextDoc(dpos));
        if (std::find(m_docs.begin(), m_docs.end(), doc) == m_docs.end()) last = doc;
      }
    }
    return last;
  }

  void CloseAll() {
    for (CKestruneDoc* doc : m_docs) doc->OnCloseDocument();
    m_docs.clear();
    m_views.clear();
  }

  TimedApplication& m_qt;
  bool Runs(const std::string& part) const {
    return m_parts.empty() || std::find(m_parts.begin(), m_parts.end(), part) != m_parts.end();
  }

  int m_ticks;
  std::vector<std::string> m_parts;  // empty: every part
  CountingApp m_app;
  std::vector<CKestruneDoc*> m_docs;
  std::vector<CKestruneView*> m_views;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TimedApplication qt(argc, argv);
  platform::qt::QtBackend backend;
  platform::BackendInstallation installed(backend);
  const int ticks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 250;
  std::printf("platform %s, %d ticks per run, %u cores\n", qPrintable(QGuiApplication::platformName()), ticks,
              std::thread::hardware_concurrency());
  Bench bench(qt, ticks, std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
  if (!bench.Start()) {
    std::fprintf(stderr, "the application did not start\n");
    return 1;
  }
  return bench.Run();
}
