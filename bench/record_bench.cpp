// kestrune-cli record's speed at the program's default client size, 620 x 540: frames painted by the
// program's painters and encoded into the GIF, per second of wall time, for a Life run and a sort.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cli/document_files.h"
#include "cli/recording.h"

namespace {

std::string OutputPath() { return (std::filesystem::temp_directory_path() / "kestrune-record-bench.gif").string(); }

// Records a new document's animation once per iteration: its random board (a tenth of the cells
// alive) or its random values.
void RecordNewDocuments(benchmark::State& state, Scene scene, const RecordOptions& options) {
  int frames = 0;
  for (auto _ : state) {
    DocumentPtr doc = NewDocument();
    frames += RecordAnimation(*doc, scene, options, OutputPath());
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  std::filesystem::remove(OutputPath());
}

void BM_RecordLife620x540(benchmark::State& state) {
  RecordOptions options;
  options.generations = int(state.range(0));
  RecordNewDocuments(state, Scene::life, options);
}

void BM_RecordBubbleSort620x540(benchmark::State& state) { RecordNewDocuments(state, Scene::sort, RecordOptions{}); }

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
