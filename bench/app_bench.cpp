// The whole program as the user runs it: the application's own objects and event loop, with views
// tiled over the main frame (none covers another, so every view draws every tick) for a fixed
// number of repaint ticks. Each run reports the ticks and the frames handed to the toolkit (paint
// events of the views' widgets, and the frames they put on the screen at once) per view and second,
// the cost of one tick's handling (paint into the back buffer and present, with such a put) and the
// toolkit's paint and flush per tick as percentiles, and the CPU of
// the user-interface thread, of the workers, of the toolkit's own threads (and how often its pooled
// threads woke per frame) and of the X server, each from /proc or the threads' CPU clocks.
//
// The parts:
//   full    one 620 x 540 view whose frame changes every tick: two full boards in turn (every cell
//           alive, then every other one), then the blinker field (100 blinkers over the board with
//           grid lines, one generation per tick, so every band of rows changes every tick)
//   4k      one 3840 x 2160 view: a few blinkers changing, then the blinker field
//   1, 8, 32, 64   that many tiled running views (delay 20), each over the blinker field
//   memory  resident memory with 0, 1 and 10 documents
//   pacing  the generations per second of one running view at delays from 2 to 100 ms
//
// It runs on whatever Qt platform the environment names: offscreen by default, or a real X server.
// The X server's CPU is reported when KESTRUNE_BENCH_X_PID names its process, e.g. under an Xvfb of
// its own with a window manager (a screen of at least 4096 x 2560 for the 4K part):
//   QT_QPA_PLATFORM=offscreen build/plain/bench/app_bench
//   Xvfb :63 -screen 0 4096x2560x24 & DISPLAY=:63 openbox &
//   DISPLAY=:63 QT_QPA_PLATFORM=xcb KESTRUNE_BENCH_X_PID=$(pgrep -n Xvfb) build/plain/bench/app_bench
// Optional arguments: the number of ticks per run (default 250, five seconds at 50 Hz), then the
// parts to run, when not all of them, e.g.
//   build/plain/bench/app_bench 250 full 64   # the changing frame and 64 tiled views only
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/messages.h"
#include "platform/win32/pause_recorder.h"
#include "platform/win32/window_testing.h"
#include "res/resource.h"
#include "view/kestrune_view.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The CPU every thread of this process has used so far, by kind, from /proc: the user-interface
// thread (the process's first), the program's own threads (named as the process: the workers),
// the toolkit's pooled threads and its other threads; and how often the pooled ones were woken.
struct ThreadCpu {
  double ui = 0, own = 0, pooled = 0, toolkit = 0;  // seconds
  long pooledWakeups = 0;

  static ThreadCpu Now() {
    ThreadCpu cpu;
    const std::string self = Read("/proc/self/comm");
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      const std::string dir = task.path().string();
      const std::string comm = Read(dir + "/comm");
      // The first field of schedstat is the time the thread ran, in nanoseconds.
      const double ran = 1e-9 * std::atof(Read(dir + "/schedstat").c_str());
      if (task.path().filename() == std::to_string(getpid()))
        cpu.ui += ran;
      else if (comm == self)
        cpu.own += ran;
      else if (comm.rfind("Thread (pooled)", 0) == 0) {
        cpu.pooled += ran;
        cpu.pooledWakeups += Switches(dir + "/status");
      } else
        cpu.toolkit += ran;
    }
    return cpu;
  }
  ThreadCpu operator-(const ThreadCpu& o) const {
    return {ui - o.ui, own - o.own, pooled - o.pooled, toolkit - o.toolkit, pooledWakeups - o.pooledWakeups};
  }

 private:
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
  }
  static long Switches(const std::string& status) {
    std::ifstream in(status);
    std::string line;
    long count = 0;
    while (std::getline(in, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        count += std::atol(line.c_str() + line.find(':') + 1);
    return count;
  }
};

// The CPU seconds of the X server named by KESTRUNE_BENCH_X_PID (all its threads), or a negative
// number when none is named or it cannot be read.
double XServerCpuSeconds() {
  static const pid_t pid = [] {
    const char* named = std::getenv("KESTRUNE_BENCH_X_PID");
    return named ? pid_t(std::atol(named)) : pid_t(0);
  }();
  clockid_t clock{};
  timespec ts{};
  if (pid <= 0 || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, std::size_t(std::lround(p * double(values.size() - 1))));
  return values[at];
}

// The application object of the toolkit, timing the outermost handling of each event: timer
// events of the platform's timer object (each one a pass of the repaint ticks of every view whose
// timer is due, counted per view as the platform sends them) and the toolkit's own painting and
// flushing to the screen.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    // A frame handed to the toolkit: a view's widget asked to paint, at whatever depth.
    if (m_recording && event->type() == QEvent::Paint && dynamic_cast<platform::qt::ImageWidget*>(receiver))
      m_paints.push_back(receiver);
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
    if (tick && m_beforeTick) m_beforeTick();
    m_passTicks = 0;
    const auto start = Clock::now();
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    const double spent = Seconds(Clock::now() - start);
    if (tick && m_passTicks > 0) {
      // One pass may tick many views: each is charged an equal share of it.
      for (int i = 0; i < m_passTicks; ++i) m_tickCosts.push_back(spent / m_passTicks);
      if (m_reached && m_quitLoop) m_quitLoop->quit();
    } else if (type == QEvent::UpdateRequest || type == QEvent::Paint) {
      m_toolkitCost += spent;
    }
    return handled;
  }

  // What is noted while recording runs on the user-interface thread, whose CPU is measured: each
  // tick and frame is only appended to a log, and the logs are counted once recording stops.
  void StartRecording() {
    platform::SetTimerTickObserverForTesting([this](HWND hWnd, UINT_PTR) {
      ++m_passTicks;
      m_tickLog.push_back(hWnd);
      if (!m_firstTicker) m_firstTicker = hWnd;
      if (hWnd == m_firstTicker && ++m_firstTicks == m_quitAfter) m_reached = true;
    });
    // A frame put on the screen by the view's widget at once, without a paint of the toolkit.
    platform::SetFramePutObserverForTesting([this](HWND hWnd) { m_puts.push_back(hWnd); });
    m_reached = false;
    m_firstTicker = nullptr;
    m_firstTicks = 0;
    for (auto* log : {&m_tickLog, &m_puts}) {
      log->clear();
      log->reserve(std::size_t(1) << 18);
    }
    m_paints.clear();
    m_tickCosts.clear();
    m_toolkitCost = 0;
    // The loop that is about to run is nested in the handling of the event running it.
    m_recordDepth = m_depth;
    m_recording = true;
  }
  void StopRecording() {
    m_recording = false;
    platform::SetTimerTickObserverForTesting(nullptr);
    platform::SetFramePutObserverForTesting(nullptr);
  }
  // Ends the loop once the first window to tick while recording has ticked this many times.
  void QuitAfterTicks(int ticks, QEventLoop* loop) {
    m_quitAfter = ticks;
    m_quitLoop = loop;
  }

  // Called before each tick is handled, untimed: how a part changes the board between frames.
  void BeforeEachTick(std::function<void()> change) { m_beforeTick = std::move(change); }

  // Ticks per window: the running views, plus any other window whose timer ticked.
  std::unordered_map<HWND, int> Ticks() const {
    std::unordered_map<HWND, int> ticks;
    for (HWND hWnd : m_tickLog) ++ticks[hWnd];
    return ticks;
  }
  // Frames per view widget: its paint events and the frames it put on the screen itself.
  std::unordered_map<const QObject*, int> Frames() const {
    std::unordered_map<const QObject*, int> frames;
    for (const QObject* widget : m_paints) ++frames[widget];
    for (HWND hWnd : m_puts)
      if (platform::qt::WidgetHost* host = platform::qt::WidgetHost::Of(hWnd)) ++frames[host->Client()];
    return frames;
  }
  const std::vector<double>& TickCosts() const { return m_tickCosts; }
  double ToolkitCost() const { return m_toolkitCost; }

 private:
  int m_depth = 0;
  int m_recordDepth = 0;
  bool m_recording = false;
  std::vector<HWND> m_tickLog;  // the window of each tick
  HWND m_firstTicker = nullptr;
  int m_firstTicks = 0;
  int m_passTicks = 0;                   // ticks sent in the timer event being handled
  bool m_reached = false;                // the first window to tick has ticked m_quitAfter times
  std::vector<const QObject*> m_paints;  // the view widget of each paint
  std::vector<HWND> m_puts;              // the window of each frame put without a paint
  std::function<void()> m_beforeTick;
  std::vector<double> m_tickCosts;
  double m_toolkitCost = 0;
  int m_quitAfter = 0;
  QEventLoop* m_quitLoop = nullptr;
};

// Worker pauses, counted by length: a Life worker pauses once per generation, for its view's delay.
// Nothing runs on the pausing threads beyond the recorder's own note of the length: a hook there
// (a lock of its own, a read of the thread's clock) cost the workers about a third again of their
// CPU at 64 views, and that CPU is what the benchmark reports (from /proc, beside the count).
class PauseCounter {
 public:
  PauseCounter() : m_recorder(platform::PauseRecorder::Mode::kWaitForReal) {}
  // The pauses of `milliseconds` taken so far, by all threads together.
  long Of(int milliseconds) const {
    const std::vector<DWORD> lengths = m_recorder.Durations();
    return long(std::count(lengths.begin(), lengths.end(), DWORD(milliseconds)));
  }

 private:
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
      if (Runs("full")) ChangingFullFrames();
      if (Runs("4k")) TallView();
      for (int views : {1, 8, 32, 64})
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

  // Views tiled over a main frame of 1920 x 1080, none covering another, each running the blinker
  // field at a delay of 20 ms.
  void Running(int views) {
    OpenLife(views);
    ResizeMainFrame(1920, 1080);
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd)) main->MDITile();
    Settle(300);
    const std::vector<BYTE> field = BlinkerField();
    for (CKestruneDoc* doc : m_docs) doc->SetCells(field.data());
    for (CKestruneView* view : m_views) view->SendMessage(WM_COMMAND, ID_START, 0);
    Settle(200);  // the timers and workers settle in
    std::printf("%d tiled running views, the blinker field", views);
    Measure();
    CloseAll();
    Settle(300);
  }

  // One view of 620 x 540 whose every frame differs from the one before, with generations off: the
  // benchmark changes the board before each tick.
  void ChangingFullFrames() {
    OneStoppedView(620, 540, AllAlive());
    const std::vector<BYTE> all = AllAlive(), half = EveryOtherAlive();
    bool full = false;
    m_qt.BeforeEachTick([&] {
      full = !full;
      SetCellsLocked(*m_docs.front(), full ? all : half);
    });
    std::printf("one full Life frame, two full boards in turn");
    Measure();
    SetCellsLocked(*m_docs.front(), BlinkerField());
    StepEachTick();
    std::printf("one full Life frame, the blinker field");
    Measure();
    m_qt.BeforeEachTick(nullptr);
    CloseAll();
    Settle(300);
  }

  // One view of 3840 x 2160, a few blinkers changing, then every band of rows.
  void TallView() {
    OneStoppedView(3840, 2160, FewBlinkers());
    StepEachTick();
    std::printf("one 3840 x 2160 view, four blinkers");
    Measure();
    SetCellsLocked(*m_docs.front(), BlinkerField());
    std::printf("one 3840 x 2160 view, the blinker field");
    Measure();
    m_qt.BeforeEachTick(nullptr);
    CloseAll();
    Settle(300);
  }

  void Measure() {
    PauseCounter pauses;
    m_qt.StartRecording();
    const long idleStart = m_app.m_nIdlePasses;
    const double idleTimeStart = m_app.m_idleSeconds;
    const ThreadCpu cpuStart = ThreadCpu::Now();
    const double xStart = XServerCpuSeconds();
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
    const ThreadCpu cpu = ThreadCpu::Now() - cpuStart;
    const double xEnd = XServerCpuSeconds();
    const double x = xStart >= 0 && xEnd >= 0 ? xEnd - xStart : -1;
    m_qt.StopRecording();

    std::vector<double> rates, frameRates;
    long ticks = 0, frames = 0;
    for (const auto& [id, count] : m_qt.Ticks()) {
      rates.push_back(double(count) / wall);
      ticks += count;
    }
    for (const auto& [widget, count] : m_qt.Frames()) {
      frameRates.push_back(double(count) / wall);
      frames += count;
    }
    // A view that was never painted counts as none.
    frameRates.resize(std::max(frameRates.size(), m_views.size()), 0.0);
    std::sort(rates.begin(), rates.end());
    std::sort(frameRates.begin(), frameRates.end());
    const std::vector<double>& costs = m_qt.TickCosts();
    const int delay = m_views.empty() ? 0 : int(m_views.front()->m_nDelay);
    const double pauseRate = m_views.empty() ? 0 : double(pauses.Of(delay)) / wall / double(m_views.size());
    RECT client{0, 0, 0, 0};
    if (!m_views.empty()) m_views.front()->GetClientRect(&client);
    auto low = [](const std::vector<double>& v) { return v.empty() ? 0 : v.front(); };
    auto high = [](const std::vector<double>& v) { return v.empty() ? 0 : v.back(); };
    auto share = [wall](double seconds) { return 100 * seconds / wall; };
    auto perFrame = [frames](double seconds) { return frames > 0 ? 1e3 * seconds / double(frames) : 0.0; };
    std::printf(" (client %ld x %ld), %.2f s\n", long(client.right), long(client.bottom), wall);
    std::printf("  ticks per second per view: median %.1f, min %.1f, max %.1f (timers seen %zu)\n",
                Percentile(rates, 0.5), low(rates), high(rates), rates.size());
    std::printf(
        "  frames handed to the toolkit per second per view: median %.1f, min %.1f, max %.1f (%ld for %ld ticks)\n",
        Percentile(frameRates, 0.5), low(frameRates), high(frameRates), frames, ticks);
    std::printf("  one tick (paint + present): p50 %.3f ms, p99 %.3f ms\n", 1e3 * Percentile(costs, 0.5),
                1e3 * Percentile(costs, 0.99));
    std::printf("  toolkit paint + flush: %.3f ms per tick\n",
                costs.empty() ? 0 : 1e3 * m_qt.ToolkitCost() / double(costs.size()));
    std::printf("  CPU, %% of a core: user-interface thread %.1f, workers %.1f, toolkit threads %.1f (pooled %.1f)",
                share(cpu.ui), share(cpu.own), share(cpu.toolkit + cpu.pooled), share(cpu.pooled));
    if (x >= 0)
      std::printf(", X server %.1f; toolkit threads + X server %.1f\n", share(x), share(cpu.toolkit + cpu.pooled + x));
    else
      std::printf(", X server not measured (KESTRUNE_BENCH_X_PID)\n");
    std::printf("  per frame handed to the toolkit: user-interface thread %.3f ms, with the toolkit's threads",
                perFrame(cpu.ui));
    if (x >= 0)
      std::printf(" and the X server %.3f ms", perFrame(cpu.ui + cpu.toolkit + cpu.pooled + x));
    else
      std::printf(" %.3f ms", perFrame(cpu.ui + cpu.toolkit + cpu.pooled));
    std::printf("; pooled threads woken %.2f\n", frames > 0 ? double(cpu.pooledWakeups) / double(frames) : 0.0);
    std::printf("  worker pauses (one per generation) per second per view: mean %.1f at delay %d (1000/delay %.1f)\n",
                pauseRate, delay, delay > 0 ? 1000.0 / delay : 0.0);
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
      PauseCounter pauses;
      const ThreadCpu cpuStart = ThreadCpu::Now();
      const auto start = Clock::now();
      Settle(delay <= 10 ? 2000 : 4000);
      const double wall = Seconds(Clock::now() - start);
      const double cpu = (ThreadCpu::Now() - cpuStart).own;
      const double rate = double(pauses.Of(delay)) / wall, ideal = 1000.0 / delay;
      std::printf("  delay %3d ms: %7.1f  (%.4f of %.1f), worker CPU %.2f %% of a core\n", delay, rate, rate / ideal,
                  ideal, 100.0 * cpu / wall);
    }
    CloseAll();
    Settle(300);
  }

 private:
  static void Settle(int milliseconds) { RunLoopFor(milliseconds); }

  static std::vector<BYTE> AllAlive() { return std::vector<BYTE>(CKestruneDoc::CELL_COUNT, 1); }
  static std::vector<BYTE> EveryOtherAlive() {
    std::vector<BYTE> cells(CKestruneDoc::CELL_COUNT, 0);
    for (std::size_t i = 0; i < cells.size(); i += 2) cells[i] = 1;
    return cells;
  }
  // Blinkers, each three cells in a row, centred on the given cells.
  static std::vector<BYTE> Blinkers(const std::vector<std::pair<int, int>>& centres) {
    std::vector<BYTE> cells(CKestruneDoc::CELL_COUNT, 0);
    for (const auto& [x, y] : centres)
      for (int dx = -1; dx <= 1; ++dx) cells[std::size_t(CKestruneDoc::CellIndex(x + dx, y))] = 1;
    return cells;
  }
  // 100 blinkers, ten by ten, five cells apart: every band of rows of the scene changes at every
  // generation.
  static std::vector<BYTE> BlinkerField() {
    std::vector<std::pair<int, int>> centres;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) centres.emplace_back(2 + 5 * i, 2 + 5 * j);
    return Blinkers(centres);
  }
  static std::vector<BYTE> FewBlinkers() { return Blinkers({{10, 10}, {40, 12}, {12, 38}, {37, 40}}); }

  static void SetCellsLocked(CKestruneDoc& doc, const std::vector<BYTE>& cells) {
    EnterCriticalSection(&doc.m_csLock);
    doc.SetCells(cells.data());
    LeaveCriticalSection(&doc.m_csLock);
  }
  // One generation of the first document before each tick.
  void StepEachTick() {
    m_qt.BeforeEachTick([doc = m_docs.front()] { doc->NextGeneration(); });
  }

  void ResizeMainFrame(int width, int height) {
    if (!m_app.m_pMainWnd) return;
    if (QWidget* frame = platform::qt::WidgetHost::Of(m_app.m_pMainWnd->m_hWnd)->Frame()) {
      frame->showNormal();
      frame->resize(width, height);
    }
    Settle(200);
  }

  // One view whose client area is width x height, showing the cells with grid lines, its repaint
  // timer ticking with generations off.
  void OneStoppedView(int width, int height, const std::vector<BYTE>& cells) {
    ResizeMainFrame(width + 200, height + 300);
    OpenLife(1);
    Settle(300);
    CKestruneView* view = m_views.front();
    if (QWidget* frame = platform::qt::WidgetHost::Of(view->GetParentFrame()->m_hWnd)->Frame()) {
      frame->move(0, 0);
      RECT client{0, 0, 0, 0};
      view->GetClientRect(&client);
      frame->resize(frame->size() + QSize(width - int(client.right), height - int(client.bottom)));
    }
    Settle(300);
    CKestruneDoc* doc = m_docs.front();
    SetCellsLocked(*doc, cells);
    doc->m_bShowGrid = TRUE;
    view->SendMessage(WM_COMMAND, ID_START, 0);
    view->SendMessage(WM_COMMAND, ID_STOP, 0);
    Settle(200);
  }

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
