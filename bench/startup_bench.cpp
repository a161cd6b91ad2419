// Launch to first frame of the headless runner with the real loader: the
// benchmark scene (2,000 objects, 500 close-up targets) and one ten times as
// large, each loaded and run for one frame in a fresh process; and how fast
// and how small the refusal of a scene file far over the size limit stays.
// The time runs from launch to the process's exit after that first frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "runner_launch.h"

namespace {

// Launches the runner on the benchmark scene times scale, to run one frame,
// and times it from launch to exit.
void timeFirstFrame(benchmark::State& state, int scale, int expectedStatus) {
  const bench::ScratchFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::vector<std::string> args = bench::prepareBenchRun(folder, scale, "load BenchScene\nframes 1\n");
  double peak = 0.0;
  bool asExpected = true;
  for (auto _ : state) {
    const bench::RunnerRun run = bench::runRunner(args);
    asExpected = asExpected && run.status == expectedStatus;
    peak = std::max(peak, run.peakMiB);
    state.SetIterationTime(run.seconds);
  }
  if (!asExpected) state.SkipWithError("zephtara-run did not end as expected");
  state.counters["peak_rss_MiB"] = peak;
}

// range(0): how many times the benchmark scene.
void LaunchToFirstFrame(benchmark::State& state) { timeFirstFrame(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(LaunchToFirstFrame)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A scene a hundred times the benchmark's, far over the size limit: refused.
void OversizedSceneRefused(benchmark::State& state) { timeFirstFrame(state, 100, 1); }
BENCHMARK(OversizedSceneRefused)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
