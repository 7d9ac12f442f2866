// The least a frame can cost on this machine, whatever draws it: a bare X client, with no toolkit,
// that wakes on a 20 ms grid as a view's repaint timer does, writes a rectangle of a shared image
// (or not), puts it into its window (or not) and waits for the server's reply, as a frame's fence
// does. Each run reports the client's CPU per frame (its thread's CPU clock) and the X server's
// (its process's run time from /proc/<pid>/schedstat, when KESTRUNE_BENCH_X_PID names it).
// app_bench's per-frame figures for the program itself read against these.
//
//   Xvfb :63 -screen 0 4096x2560x24 & DISPLAY=:63 openbox &
//   DISPLAY=:63 KESTRUNE_BENCH_X_PID=$(pgrep -n Xvfb) taskset -c 0,1 build/plain/bench/frame_floor_bench
#include <benchmark/benchmark.h>

#if defined(KESTRUNE_HAVE_XCB_SHM)
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/support/grid_sleep.h"

namespace {

double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e6 * double(t.tv_sec) + 1e-3 * double(t.tv_nsec);
}

// The X server's run time so far, in microseconds; negative when unknown.
double ServerMicroseconds() {
  const char* pid = std::getenv("KESTRUNE_BENCH_X_PID");
  if (!pid || !*pid) return -1;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%s/schedstat", pid);
  std::FILE* file = std::fopen(path, "r");
  if (!file) return -1;
  double ns = -1;
  if (std::fscanf(file, "%lf", &ns) != 1) ns = -1;
  std::fclose(file);
  return ns < 0 ? -1 : ns / 1e3;
}

// A window of the image's size on the default screen, and the image in a segment the server reads.
class BareWindow {
 public:
  BareWindow(xcb_connection_t* connection, int x, int y, int width, int height)
      : m_connection(connection), m_width(width), m_height(height) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    if (screen->root_depth != 24) return;
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, 24, m_window, screen->root, std::int16_t(x), std::int16_t(y), std::uint16_t(width),
                      std::uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(m_connection, m_window);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    m_id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_id < 0) return;
    void* address = shmat(m_id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) return;
    m_pixels = static_cast<std::uint32_t*>(address);
    std::memset(m_pixels, 0xFF, bytes);
    m_segment = xcb_generate_id(m_connection);
    xcb_generic_error_t* error =
        xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, m_segment, std::uint32_t(m_id), 0));
    if (error) {
      std::free(error);
      return;
    }
    m_ready = true;
  }
  ~BareWindow() {
    if (m_pixels) shmdt(m_pixels);
    if (m_id >= 0) shmctl(m_id, IPC_RMID, nullptr);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  bool Ready() const { return m_ready; }
  void Write(int left, int top, int width, int height, std::uint32_t pixel) {
    for (int y = top; y < top + height; ++y) {
      std::uint32_t* row = m_pixels + std::size_t(y) * std::size_t(m_width) + std::size_t(left);
      for (int x = 0; x < width; ++x) row[x] = pixel;
    }
  }
  void Put(int left, int top, int width, int height) {
    xcb_shm_put_image(m_connection, m_window, m_gc, std::uint16_t(m_width), std::uint16_t(m_height),
                      std::uint16_t(left), std::uint16_t(top), std::uint16_t(width), std::uint16_t(height),
                      std::int16_t(left), std::int16_t(top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, 0);
  }

 private:
  xcb_connection_t* m_connection;
  int m_width, m_height;
  xcb_window_t m_window = 0;
  xcb_gcontext_t m_gc = 0;
  int m_id = -1;
  std::uint32_t* m_pixels = nullptr;
  xcb_shm_seg_t m_segment = 0;
  bool m_ready = false;
};

// A connection with `count` windows of one size, tiled eight to a row from the top-left corner.
class BareClient {
 public:
  BareClient(int width, int height, int count = 1) {
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) return;
    for (int k = 0; k < count; ++k) {
      m_windows.push_back(
          std::make_unique<BareWindow>(m_connection, (k % 8) * (width + 15), (k / 8) * (height + 45), width, height));
      if (!m_windows.back()->Ready()) return;
    }
    RoundTrip();
    m_ready = true;
  }
  ~BareClient() {
    m_windows.clear();
    if (m_connection) xcb_disconnect(m_connection);
  }
  BareClient(const BareClient&) = delete;
  BareClient& operator=(const BareClient&) = delete;

  bool Ready() const { return m_ready; }
  BareWindow& Window(std::size_t k) { return *m_windows[k]; }
  void RoundTrip() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

 private:
  xcb_connection_t* m_connection = nullptr;
  std::vector<std::unique_ptr<BareWindow>> m_windows;
  bool m_ready = false;
};

constexpr long long kPeriodNs = 20'000'000;
constexpr int kBeats = 250;

// CPU per beat, in microseconds: the client's thread and the X server (negative when unknown).
struct BeatCost {
  double client = 0, server = -1;
};

// kBeats beats on the 20 ms grid, as views' repaint timers tick: at each, the rectangle of each of
// the first `count` windows is written and put (as asked), then one round trip, as a frame's fence
// waits for the server.
BeatCost Beats(BareClient& client, int count, int left, int top, int width, int height, bool write, bool put) {
  long long at = bench::FirstGridInstantNs(kPeriodNs);
  const double server_before = ServerMicroseconds(), client_before = ThreadCpuMicroseconds();
  for (int k = 0; k < kBeats; ++k, at += kPeriodNs) {
    bench::SleepUntilNs(at);
    for (int w = 0; w < count; ++w) {
      BareWindow& window = client.Window(std::size_t(w));
      if (write) window.Write(left, top, width, height, std::uint32_t(k) * 0x010101u);
      if (put) window.Put(left, top, width, height);
    }
    client.RoundTrip();
  }
  const double server_after = ServerMicroseconds(), client_after = ThreadCpuMicroseconds();
  BeatCost cost{(client_after - client_before) / kBeats, -1};
  if (server_before >= 0 && server_after >= 0) cost.server = (server_after - server_before) / kBeats;
  return cost;
}

// Arguments: the window's width and height, the rectangle's size (centred), whether it is written
// and whether it is put.
void BM_BareFrame(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const int rect_width = int(state.range(2)), rect_height = int(state.range(3));
  BareClient client(width, height);
  if (!client.Ready()) {
    state.SkipWithError("no X server with MIT-SHM and a 24-bit screen");
    return;
  }
  for (auto _ : state) {
    const BeatCost cost = Beats(client, 1, (width - rect_width) / 2, (height - rect_height) / 2, rect_width,
                                rect_height, state.range(4) != 0, state.range(5) != 0);
    state.SetIterationTime(double(kBeats) * double(kPeriodNs) / 1e9);
    state.counters["client_us_frame"] = cost.client;
    if (cost.server >= 0) state.counters["x_us_frame"] = cost.server;
  }
}
BENCHMARK(BM_BareFrame)
    ->ArgNames({"w", "h", "rw", "rh", "write", "put"})
    ->Args({620, 540, 0, 0, 0, 0})      // a wake-up and a round trip, nothing drawn
    ->Args({620, 540, 580, 500, 0, 1})  // the same pixels put again
    ->Args({620, 540, 580, 500, 1, 1})  // a 620 x 540 view's changed grid, written and put
    ->Args({225, 90, 196, 48, 1, 1})    // a tiled view's
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Many views ticking together, as the tiled program's do: at each beat every window's rectangle is
// written and put, then one round trip. Reports the client's and the server's CPU in % of a core,
// as app_bench reports the program's user-interface thread and the X server.
// Arguments: the number of windows, their width and height, the rectangle's size (centred).
void BM_BareTiledFrames(benchmark::State& state) {
  const int count = int(state.range(0)), width = int(state.range(1)), height = int(state.range(2));
  const int rect_width = int(state.range(3)), rect_height = int(state.range(4));
  BareClient client(width, height, count);
  if (!client.Ready()) {
    state.SkipWithError("no X server with MIT-SHM and a 24-bit screen");
    return;
  }
  constexpr double kPercentPerMicrosecondPerBeat = 100.0 / (double(kPeriodNs) / 1e3);
  for (auto _ : state) {
    const BeatCost cost =
        Beats(client, count, (width - rect_width) / 2, (height - rect_height) / 2, rect_width, rect_height, true, true);
    state.SetIterationTime(double(kBeats) * double(kPeriodNs) / 1e9);
    state.counters["client_pct"] = cost.client * kPercentPerMicrosecondPerBeat;
    state.counters["client_us_frame"] = cost.client / count;
    if (cost.server >= 0) state.counters["x_pct"] = cost.server * kPercentPerMicrosecondPerBeat;
  }
}
BENCHMARK(BM_BareTiledFrames)
    ->ArgNames({"views", "w", "h", "rw", "rh"})
    ->Args({64, 225, 90, 192, 48})  // app_bench's 64 tiled views: their blinker field's changed rectangle
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // KESTRUNE_HAVE_XCB_SHM

BENCHMARK_MAIN();
