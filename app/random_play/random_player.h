#pragma once
// A player who plays the real game headless at random, seeded: taps at random
// canvas points, taps on random tappable objects of the view, clicks of random
// shown buttons, the back key, runs of frames, now and then a restart on the
// same store (and whenever the game quits). Every action is a line of the
// scenario script language, run as zephtara-run runs it, and after each the
// invariants a player relies on are checked; a broken one stops the play and
// the actions so far, with a line that fails where the invariant broke, are
// the script that reproduces it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/random_play/play_invariants.h"
#include "engine/headless/scenario_commands.h"
#include "engine/headless/scenario_recorder.h"
#include "engine/headless/scenario_session.h"

namespace randomplay {

struct PlaySetup {
  std::uint64_t seed = 1;
  long long actions = 1000;
  std::string startScene = "MainScene";  // loaded at the start and after every restart
  engine::PreferenceMap store;           // the store at the start
  engine::headless::ScenarioSettings settings;
};

struct PlayReport {
  long long actions = 0;
  long long frames = 0;
  long long restarts = 0;
  std::map<std::string, long long> byKind;  // actions by command
  std::set<int> roomsReached;
  int roomCount = 0;
  std::set<std::string> scenesReached;
  std::optional<BrokenInvariant> broken;
  std::string failedCommand;  // a line that could not run, with why
  std::string script;         // the actions as a scenario script (filled when the play failed)
  bool passed() const { return !broken && failedCommand.empty(); }
};

class RandomPlayer {
 public:
  RandomPlayer(engine::SceneSource& scenes, PlaySetup setup);
  ~RandomPlayer();

  PlayReport play();

 private:
  std::string chooseAction();
  std::optional<std::string> tapOnAnObject(const engine::Scene& scene);
  std::optional<std::string> clickAButton(const engine::Scene& scene);
  // Runs one line and records it; false with the report's failure filled.
  bool run(const std::string& line);
  void startScene();
  void restart();
  void note(const engine::Scene& scene);
  long long randomIn(long long least, long long most);
  void fail();

  engine::SceneSource& scenes_;
  PlaySetup setup_;
  std::mt19937_64 random_;
  std::unique_ptr<engine::Engine> checker_;  // field values of lines are tried on its scratch scene
  std::unique_ptr<engine::Scene> scratch_;
  std::unique_ptr<engine::headless::ScenarioSession> session_;
  std::unique_ptr<engine::headless::ScenarioRecorder> recorder_;
  PlayReport report_;
  CheckMoment moment_;
  std::string lastScene_;
};

// The store of a file: the "store" lines of a scenario script (KEY 3 or KEY
// "text"), or the values of a saved game's preferences file, read from a copy
// so that the file itself is never touched. Empty with error filled when it
// cannot be read.
std::optional<engine::PreferenceMap> readStoreFile(const std::string& path, std::string& error);

}  // namespace randomplay
