// kestrune-cli record's speed at the program's default client size, 620 x 540: frames painted by the
// program's painters and encoded into the GIF, per second of wall time, for a Life run and a sort.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cli/document_files.h"
#include "cli/recording.h"

namespace {

std::string OutputPath() { return (std::filesystem::temp_directory_path() / "kestrune-record-bench.gif").string(); }

// A new document: its random board (a tenth of the cells alive) and its random values.
void BM_RecordLife620x540(benchmark::State& state) {
  RecordOptions options;
  options.generations = int(state.range(0));
  int frames = 0;
  for (auto _ : state) {
    DocumentPtr doc = NewDocument();
    frames += RecordAnimation(*doc, Scene::life, options, OutputPath());
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  std::filesystem::remove(OutputPath());
}

void BM_RecordBubbleSort620x540(benchmark::State& state) {
  RecordOptions options;
  int frames = 0;
  for (auto _ : state) {
    DocumentPtr doc = NewDocument();
    frames += RecordAnimation(*doc, Scene::sort, options, OutputPath());
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  std::filesystem::remove(OutputPath());
}

BENCHMARK(BM_RecordLife620x540)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RecordBubbleSort620x540)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
