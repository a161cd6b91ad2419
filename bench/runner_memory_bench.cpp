// The headless runner's peak memory on the benchmark-sized scene: 2,000
// objects in 20 rooms and 500 close-up targets that idle on their state
// comparisons, written as a scene file, loaded and run for ten seconds of play.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRooms = 20;
constexpr int kGroups = 9;
constexpr int kLeaves = 10;
constexpr int kTargets = 500;

void writeScene(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "objects:\n"
         "  - name: MainCamera\n"
         "    components: [{type: Camera}]\n";
  int targets = 0;
  for (int r = 0; r < kRooms; ++r) {
    out << "  - name: Room" << r << "\n    position: [" << r * 100 << ", 0, 0]\n    children:\n";
    for (int g = 0; g < kGroups; ++g) {
      out << "      - name: Group" << g << "\n        children:\n";
      for (int l = 0; l < kLeaves; ++l) {
        out << "          - name: Leaf" << l << "\n";
        if (targets < kTargets && (l % 2 == 0 || g == 0)) {
          out << "            components: [{type: Item_Zoom}, {type: BoxCollider}]\n";
          ++targets;
        }
      }
    }
  }
}

// Runs zephtara-run once and returns its peak resident memory in KiB (0 on failure).
long runOnce(const std::filesystem::path& folder) {
  const std::string scenes = folder.string();
  const std::string script = (folder / "idle.scn").string();
  std::vector<std::string> args = {ZEPH_RUNNER_PATH, "--quiet", "--scenes", scenes, script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  return usage.ru_maxrss;
}

void RunnerPeakMemory(benchmark::State& state) {
  char pattern[] = "/tmp/zephtara-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder(made);
  writeScene(folder / "BenchScene.yaml");
  std::ofstream(folder / "idle.scn") << "load BenchScene\nseconds 10\n";
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, runOnce(folder));
  std::filesystem::remove_all(folder);
  if (peak == 0) state.SkipWithError("zephtara-run failed on the generated scene");
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(RunnerPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
