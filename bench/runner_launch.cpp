/*
 * Writes a synthetic scene file and measures another program playing it. prepareBenchRun puts the
 * scene and a script into a ScratchFolder and returns arguments that runRunner passes to a child
 * process. The folder must outlive those runs, since the arguments only name files inside it.
 */
#include "runner_launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace bench {

namespace {

constexpr int kRooms = 20;
constexpr int kGroups = 9;
constexpr int kLeaves = 10;
constexpr int kTargets = 500;

}  // namespace

void writeBenchScene(const std::filesystem::path& file, int scale) {
  std::ofstream out(file);
  out << "objects:\n"
         "  - name: MainCamera\n"
         "    components: [{type: Camera}]\n";
  int targets = 0;
  for (int r = 0; r < kRooms * scale; ++r) {
    out << "  - name: Room" << r << "\n    position: [" << r * 100 << ", 0, 0]\n    children:\n";
    for (int g = 0; g < kGroups; ++g) {
      out << "      - name: Group" << g << "\n        children:\n";
      for (int l = 0; l < kLeaves; ++l) {
        out << "          - name: Leaf" << l << "\n";
        // Group 0 gives all ten leaves a target and the other eight groups their five even leaves,
        // so a room holds 10 + 8 * 5 = 50. At scale 1 the cap of 500 is reached after ten rooms,
        // and the last ten stay plain.
        if (targets < kTargets * scale && (l % 2 == 0 || g == 0)) {
          out << "            components: [{type: Item_Zoom}, {type: BoxCollider}]\n";
          ++targets;
        }
      }
    }
  }
}

RunnerRun runRunner(const std::vector<std::string>& args) {
  std::vector<std::string> all = {ZEPH_RUNNER_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of all, which must not change until the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  RunnerRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Linux reports ru_maxrss in KiB.
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  // A child ended by a signal keeps status -1 and so counts as not passed.
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.passed = run.status == 0;
  return run;
}

ScratchFolder::ScratchFolder() {
  // mkdtemp fills in the X's in place, so this must be a writable array.
  char pattern[] = "/tmp/zephtara-bench-XXXXXX";
  if (const char* made = mkdtemp(pattern)) path_ = made;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> prepareBenchRun(const ScratchFolder& folder, int scale, const std::string& script) {
  writeBenchScene(folder.path() / "BenchScene.yaml", scale);
  const std::filesystem::path file = folder.path() / "bench.scn";
  std::ofstream(file) << script;
  return {"--quiet", "--scenes", folder.path().string(), file.string()};
}

}  // namespace bench
