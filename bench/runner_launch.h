#pragma once
// The benchmark-sized scene as a scene file, and zephtara-run started on it
// as a separate process, as the player's launch would be.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// The benchmark scene: 20 rooms of 9 groups of 10 leaves (2,000 objects) and
// 500 close-up targets that idle on their state comparisons, times scale.
void writeBenchScene(const std::filesystem::path& file, int scale);

struct RunnerRun {
  bool passed = false;   // exited with status 0
  int status = -1;       // the exit status, -1 when it did not exit normally
  double seconds = 0.0;  // wall time from launch to exit
  double peakMiB = 0.0;  // peak resident memory
};

// Runs zephtara-run with args (its output discarded).
RunnerRun runRunner(const std::vector<std::string>& args);

// A fresh folder under /tmp, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  bool ok() const { return !path_.empty(); }

 private:
  std::filesystem::path path_;
};

// Writes the benchmark scene, times scale, and script into folder; the
// runner's arguments to play the script on it.
std::vector<std::string> prepareBenchRun(const ScratchFolder& folder, int scale, const std::string& script);

}  // namespace bench
