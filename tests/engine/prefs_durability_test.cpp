#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/random.h"
#include "prefs_test_support.h"
#include "tests/prefs_writer_state.h"

extern char** environ;

using prefstest::TempDir;

namespace {

// The writer program, its stdout in a pipe that this side reads.
class Writer {
 public:
  explicit Writer(const std::string& file) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = ZEPH_PREFS_WRITER;
    std::string argument = file;
    char* argv[] = {program.data(), argument.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Writer() {
    if (pid_ > 0) kill();
    if (out_ >= 0) ::close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool started() const { return pid_ > 0; }

  // Returns once the writer has reported a finished flush, or has ended.
  void awaitFirstFlush() {
    while (output_.find('\n') == std::string::npos && readSome()) {
    }
  }

  // True when the writer was still running, so that the kill ended it.
  bool kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    while (readSome()) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The last counter printed whole; a line cut off by the kill does not count.
  std::optional<int> lastPrinted() const {
    const std::size_t end = output_.rfind('\n');
    if (end == std::string::npos || end == 0) return std::nullopt;
    const std::size_t before = output_.rfind('\n', end - 1);
    const std::size_t begin = before == std::string::npos ? 0 : before + 1;
    return std::stoi(output_.substr(begin, end - begin));
  }

 private:
  bool readSome() {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(out_, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

TEST(PrefsDurability, KilledWriterLeavesWhatAFinishedFlushWrote) {
  TempDir dir;
  engine::Random random(20261222);
  int held = 0;  // the counter found at the last check; 0 while nothing was flushed
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Writer writer(dir.file());
    ASSERT_TRUE(writer.started());
    // Most kills land among the flushes; every fifth may also hit opening and recovery.
    if (round % 5 != 0) writer.awaitFirstFlush();
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 20000)));
    ASSERT_TRUE(writer.kill()) << "the writer ended before it was killed";

    // A flush may have finished with its line still unprinted.
    const int printed = writer.lastPrinted().value_or(held);
    const auto store = prefstest::openClean(dir.file());
    const int found = store->getInt(prefswriter::kCounterKey);
    ASSERT_TRUE(found == printed || found == printed + 1) << "file holds " << found << ", writer printed " << printed;
    EXPECT_EQ(store->values(), found == 0 ? engine::PreferenceMap{} : prefswriter::stateFor(found));
    EXPECT_TRUE(prefstest::namesStartingWith(dir.path(), "preferences.sqlite.").empty());
    held = found;
  }
}

}  // namespace
