#pragma once
// Runs scenario scripts: every script is read and checked before any runs;
// then each runs in a fresh engine, and the first failing line stops the run
// with "SCRIPT:LINE: expected ..., found ...".

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/scenario_session.h"

namespace engine::headless {

// Opens the store for one script; messages receives lines for the engine log.
// Returning nullptr is a failure of the script, reported with the messages.
using StoreOpener = std::function<std::unique_ptr<PreferenceStore>(std::vector<std::string>& messages)>;

struct ScenarioSource {
  std::string file;  // as it appears in messages
  std::string text;
};

class ScenarioRunner {
 public:
  ScenarioRunner(SceneSource& scenes, ScenarioSettings settings, std::ostream& out, std::ostream& err);

  // Without one, every script gets a fresh store in memory.
  void setStoreOpener(StoreOpener opener) { openStore_ = std::move(opener); }

  bool runFiles(const std::vector<std::string>& paths);
  bool runSources(const std::vector<ScenarioSource>& sources);

 private:
  struct Script;
  bool check(const ScenarioSource& source, Script& script);
  bool run(const Script& script);

  SceneSource& scenes_;
  ScenarioSettings settings_;
  std::ostream& out_;
  std::ostream& err_;
  StoreOpener openStore_;
};

}  // namespace engine::headless
