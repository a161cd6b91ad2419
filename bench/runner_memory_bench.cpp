// The headless runner's peak memory on the benchmark-sized scene: 2,000
// objects in 20 rooms and 500 close-up targets that idle on their state
// comparisons, written as a scene file, loaded and run for ten seconds of play.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "runner_launch.h"

namespace {

void RunnerPeakMemory(benchmark::State& state) {
  const bench::ScratchFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::vector<std::string> args = bench::prepareBenchRun(folder, 1, "load BenchScene\nseconds 10\n");
  double peak = 0.0;
  bool passed = true;
  for (auto _ : state) {
    const bench::RunnerRun run = bench::runRunner(args);
    passed = passed && run.passed;
    peak = std::max(peak, run.peakMiB);
  }
  if (!passed) state.SkipWithError("zephtara-run failed on the generated scene");
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(RunnerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
