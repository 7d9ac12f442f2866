// The pace of the calculation worker and what its pauses cost: a platform thread runs the view's
// Life loop (RunLifeLoop, one NextGeneration and one PauseWorker per pass) on a document of its
// own, as a running Life view's worker does, for delays of 2 to 100 ms, and 64 such workers at
// the view's default delay of 20 ms, as 64 running views. Each run reports
//   steps_per_s   generations per second, from the first to the last step timed in the window
//   of_ideal      that against 1000 / delay (1 is a worker exactly on its pace)
//   cpu_us_pass   the worker's CPU per pass (its thread's CPU clock, read from outside)
//   cpu_us_pause  the same less the generation's own CPU (measured alone beforehand)
//   core_pct      the worker's (or all 64 workers') CPU as a share of one core
// and, beside them, what a bare timed sleep costs on the same machine (BM_BareTimedSleep), for one
// thread and for 64 threads sleeping to the same instants, and what 64 threads woken together by
// one clock thread cost (BM_BroadcastWake).
//
//   taskset -c 2-14 build/plain/bench/worker_pacing_bench
#include <benchmark/benchmark.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/grid_sleep.h"
#include "doc/kestrune_doc.h"
#include "platform/win32/thread.h"
#include "view/calculations.h"
#include "view/worker_pause.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const timespec& t) { return double(t.tv_sec) + 1e-9 * double(t.tv_nsec); }

double ThreadCpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return Seconds(t);
}

// One worker: a document, its loop's flags, and the times of its steps.
class Worker {
 public:
  Worker(int delay, std::size_t mostSteps)
      : m_doc(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject())), m_delay(delay) {
    m_stepTimes.resize(mostSteps);
  }
  ~Worker() { Stop(); }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool Start() {
    m_thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Worker::Proc, this, 0, nullptr));
    if (m_thread == nullptr) return false;
    while (!m_clockKnown) std::this_thread::yield();
    return true;
  }

  void Stop() {
    if (m_thread == nullptr) return;
    m_quit = 1;
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
  }

  std::size_t Steps() const { return m_steps.load(std::memory_order_acquire); }
  Clock::time_point StepTime(std::size_t i) const { return m_stepTimes[i]; }
  double CpuSeconds() const { return ThreadCpuSeconds(m_clock); }

 private:
  static unsigned Proc(void* arg) {
    auto* self = static_cast<Worker*>(arg);
    pthread_getcpuclockid(pthread_self(), &self->m_clock);
    self->m_clockKnown = true;
    RunLifeLoop(
        self->m_quit, self->m_running, [self] { self->Step(); }, [self] { PauseWorker(self->m_delay); },
        [self] { PauseWorker(self->m_delay); });
    return 0;
  }

  void Step() {
    m_doc->NextGeneration();
    const std::size_t n = m_steps.load(std::memory_order_relaxed);
    if (n < m_stepTimes.size()) {
      m_stepTimes[n] = Clock::now();
      m_steps.store(n + 1, std::memory_order_release);
    }
  }

  std::unique_ptr<CKestruneDoc> m_doc;
  const int m_delay;
  std::atomic<int> m_quit{0};
  std::atomic<int> m_running{1};
  std::vector<Clock::time_point> m_stepTimes;
  std::atomic<std::size_t> m_steps{0};
  clockid_t m_clock{};
  std::atomic<bool> m_clockKnown{false};
  HANDLE m_thread = nullptr;
};

// The CPU of one generation alone, on the calling thread, in microseconds.
double GenerationCpuMicroseconds() {
  static const double once = [] {
    std::unique_ptr<CKestruneDoc> doc(static_cast<CKestruneDoc*>(RUNTIME_CLASS(CKestruneDoc)->CreateObject()));
    constexpr int kCount = 20000;
    const double before = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < kCount; ++i) {
      doc->NextGeneration();
      benchmark::DoNotOptimize(doc->m_cells);
    }
    return 1e6 * (ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) / kCount;
  }();
  return once;
}

// What the workers did in one window: their steps, CPU and pace.
struct Window {
  double wall = 0;            // seconds
  double cpu = 0;             // CPU seconds of all workers
  long passes = 0;            // steps of all workers
  double leastOfIdeal = 1e9;  // the slowest worker's steps per second against 1000 / delay
  double meanRate = 0;        // steps per second, averaged over the workers
};

// Runs `count` workers at `delay`, lets them settle, and measures them over `windowMs`.
Window Run(int count, int delay, int windowMs) {
  const int settleMs = 3 * delay + 20;
  const std::size_t mostSteps = std::size_t((settleMs + windowMs) / delay) + 64;
  std::vector<std::unique_ptr<Worker>> workers;
  for (int i = 0; i < count; ++i) {
    workers.push_back(std::make_unique<Worker>(delay, mostSteps));
    if (!workers.back()->Start()) workers.pop_back();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  std::vector<std::size_t> firstStep;
  std::vector<double> firstCpu;
  for (const auto& w : workers) {
    firstStep.push_back(w->Steps());
    firstCpu.push_back(w->CpuSeconds());
  }
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(windowMs));
  Window window;
  window.wall = std::chrono::duration<double>(Clock::now() - start).count();
  for (std::size_t i = 0; i < workers.size(); ++i) {
    const Worker& w = *workers[i];
    const std::size_t last = w.Steps();
    window.cpu += w.CpuSeconds() - firstCpu[i];
    window.passes += long(last - firstStep[i]);
    // The pace from step times alone: the steps between the first and the last one of the window.
    const std::size_t from = firstStep[i] == 0 ? 0 : firstStep[i] - 1;
    if (last < from + 2) {
      window.leastOfIdeal = 0;
      continue;
    }
    const double span = std::chrono::duration<double>(w.StepTime(last - 1) - w.StepTime(from)).count();
    const double rate = double(last - 1 - from) / span;
    window.meanRate += rate / double(workers.size());
    window.leastOfIdeal = std::min(window.leastOfIdeal, rate * delay / 1000.0);
  }
  for (auto& w : workers) w->Stop();
  return window;
}

void Report(benchmark::State& state, const Window& window, int delay) {
  const double step = GenerationCpuMicroseconds();
  const double perPass = window.passes > 0 ? 1e6 * window.cpu / double(window.passes) : 0;
  state.SetIterationTime(window.wall);
  state.counters["steps_per_s"] = window.meanRate;
  state.counters["of_ideal"] = window.leastOfIdeal;
  state.counters["ideal_per_s"] = 1000.0 / delay;
  state.counters["cpu_us_pass"] = perPass;
  state.counters["cpu_us_pause"] = std::max(0.0, perPass - step);
  state.counters["core_pct"] = 100 * window.cpu / window.wall;
}

// One worker at the delay given; at least a second and twenty pauses.
void BM_OneWorker(benchmark::State& state) {
  const int delay = int(state.range(0));
  for (auto _ : state) Report(state, Run(1, delay, std::max(1000, 20 * delay)), delay);
}
BENCHMARK(BM_OneWorker)
    ->ArgName("delay_ms")
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 64 workers at 20 ms, as 64 running views; of_ideal is the slowest one's.
void BM_SixtyFourWorkers(benchmark::State& state) {
  constexpr int kDelay = 20;
  for (auto _ : state) Report(state, Run(64, kDelay, 2000), kDelay);
}
BENCHMARK(BM_SixtyFourWorkers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison, the least a timed wake-up costs on this machine: plain threads that do nothing
// but clock_nanosleep to absolute deadlines one delay apart, with the workers' timer slack; with
// many threads, all of them to the same instants, as workers of one delay. cpu_us_pause of the
// workers above against this one's (of as many threads) is what their steps and pauses add.
void BM_BareTimedSleep(benchmark::State& state) {
  const int delay = int(state.range(0));
  const int threads = int(state.range(1));
  const int count = std::max(1000, 20 * delay) / delay;
  for (auto _ : state) {
    std::vector<double> cpu(std::size_t(threads), 0.0);
    const long period = long(delay) * 1000000L;
    const long long firstNs = bench::FirstGridInstantNs(period);
    const auto start = Clock::now();
    std::vector<std::thread> sleepers;
    sleepers.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) {
      sleepers.emplace_back([&, t] {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        const double cpuBefore = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < count; ++i) bench::SleepUntilNs(firstNs + (long long)(i)*period);
        cpu[std::size_t(t)] = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
      });
    }
    for (auto& sleeper : sleepers) sleeper.join();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double total = 0;
    for (double c : cpu) total += c;
    state.SetIterationTime(wall);
    state.counters["cpu_us_pause"] = 1e6 * total / (double(count) * threads);
    state.counters["core_pct"] = 100 * total / wall;
  }
}
BENCHMARK(BM_BareTimedSleep)
    ->ArgNames({"delay_ms", "threads"})
    ->Args({2, 1})
    ->Args({20, 1})
    ->Args({20, 64})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The other way many threads can wait for one instant: each waits on one shared futex word
// without a timer of its own, and a single clock thread sleeps to the instant and wakes them all.
// cpu_us_pause is a waiter's CPU per wake-up; clock_us_pause, the clock thread's spread over the
// waiters. Beside BM_BareTimedSleep, it shows whether a pause could cost less than a timed sleep.
void BM_BroadcastWake(benchmark::State& state) {
  const int delay = int(state.range(0));
  const int threads = int(state.range(1));
  const int count = std::max(1000, 20 * delay) / delay;
  for (auto _ : state) {
    std::atomic<std::uint32_t> word{0};
    std::vector<double> cpu(std::size_t(threads), 0.0);
    std::vector<std::thread> waiters;
    waiters.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) {
      waiters.emplace_back([&, t] {
        const double cpuBefore = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (std::uint32_t seen = 0; seen < std::uint32_t(count);) {
          while (word.load() == seen)
            syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
          seen = word.load();
        }
        cpu[std::size_t(t)] = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
      });
    }
    const long period = long(delay) * 1000000L;
    const long long firstNs = bench::FirstGridInstantNs(period);
    const auto start = Clock::now();
    const double clockBefore = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < count; ++i) {
      bench::SleepUntilNs(firstNs + (long long)(i)*period);
      word.fetch_add(1);
      syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, threads, nullptr, nullptr, 0);
    }
    const double clockCpu = ThreadCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - clockBefore;
    for (auto& waiter : waiters) waiter.join();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double total = 0;
    for (double c : cpu) total += c;
    state.SetIterationTime(wall);
    state.counters["cpu_us_pause"] = 1e6 * total / (double(count) * threads);
    state.counters["clock_us_pause"] = 1e6 * clockCpu / (double(count) * threads);
    state.counters["core_pct"] = 100 * (total + clockCpu) / wall;
  }
}
BENCHMARK(BM_BroadcastWake)
    ->ArgNames({"delay_ms", "threads"})
    ->Args({20, 64})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
