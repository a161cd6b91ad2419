#pragma once
// One run of a scenario script: a fresh engine on the recording services (a
// new one at each restart, on the same store), the scene loads it caused, and
// the marks from which sounds and log lines count.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/headless_services.h"

namespace engine::headless {

class ScenarioSession;
struct ScenarioCommand;

// Watches a run as it plays, e.g. a window that shows it.
class ScenarioObserver {
 public:
  virtual ~ScenarioObserver() = default;
  // Before the engine exists: may put outputs of its own around the recording
  // services (a window sounds the sounds too); what the run checks stays the
  // recording.
  virtual void wrapServices(HeadlessServices& /*services*/) {}
  // Before each command of a script runs.
  virtual void beforeCommand(ScenarioSession& /*session*/, const ScenarioCommand& /*command*/) {}
  // After each frame; false stops the run there (the viewer was closed).
  virtual bool afterFrame(ScenarioSession& /*session*/) { return true; }
};

struct ScenarioSettings {
  float step = 1.0f / 60.0f;  // seconds per frame
  AdMode ads = AdMode::Fill;
  UpdateOrder order = UpdateOrder::Scene;
  unsigned orderSeed = 0;
  bool echoLog = true;    // engine log lines to stderr as they are written
  std::string assetsDir;  // where pictures and sounds named in field values are
  ScenarioObserver* observer = nullptr;
  // Runs on each script's fresh engine before anything else (the game's own settings).
  std::function<void(Engine&)> prepareEngine;
};

// Why a script line failed: printed as "expected E, found F", after the details.
struct ScenarioFailure {
  std::string expected;
  std::string found;
  std::vector<std::string> details;  // lines printed before it (scene problems)
};

// Forwards scene loads and keeps their problems, so that a failed load is
// reported against the script line that caused it, whether the script or the
// game asked for it. The problems are not handed on to the engine log: the
// runner prints them itself.
class RecordingSceneSource : public SceneSource {
 public:
  explicit RecordingSceneSource(SceneSource& inner) : inner_(inner) {}
  std::unique_ptr<Scene> load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) override;
  // The failure of the loads since the last call, if any failed.
  std::optional<ScenarioFailure> takeFailure();

 private:
  SceneSource& inner_;
  std::optional<ScenarioFailure> failure_;
};

class ScenarioSession {
 public:
  // store replaces the in-memory store when given; messages go to the engine log.
  ScenarioSession(SceneSource& scenes, const ScenarioSettings& settings, std::unique_ptr<PreferenceStore> store,
                  const std::vector<std::string>& storeMessages);
  ~ScenarioSession();

  // The game starts again on the same store, as a new run of the program: a
  // fresh engine (nothing kept but the store, the platform, the ad setting and
  // the update order), no scene until one loads, sounds and log lines
  // counted afresh.
  void restart();
  void setUpdateOrder(UpdateOrder order, unsigned seed);

  Engine& engine() { return *engine_; }
  RecordingAudio& audio() { return *audio_; }
  RecordingDevice& device() { return *device_; }
  SimulatedAdNetwork& ads() { return *ads_; }
  float step() const { return step_; }
  // Frames run so far, across restarts.
  long long framesRun() const { return framesRun_; }
  const std::string& assetsDir() const { return assetsDir_; }

  std::optional<ScenarioFailure> loadScene(std::string_view name);
  std::optional<ScenarioFailure> runFrames(long long count);
  // The scene, or nullptr with why filled.
  Scene* scene(ScenarioFailure& why);

  // Marks set by clear-sounds and clear-log.
  std::size_t soundMark = 0;
  std::size_t logMark = 0;

 private:
  void startEngine(const std::vector<std::string>& storeMessages);

  SceneSource& scenes_;
  ScenarioSettings settings_;
  std::shared_ptr<PreferenceStore> store_;  // outlives every engine of the session
  RecordingSceneSource* source_ = nullptr;  // owned by the engine
  std::unique_ptr<Engine> engine_;
  RecordingAudio* audio_ = nullptr;
  RecordingDevice* device_ = nullptr;
  SimulatedAdNetwork* ads_ = nullptr;
  float step_;
  long long framesRun_ = 0;
  std::string assetsDir_;
  ScenarioObserver* observer_;
};

// An object by path ("/Root/Child") or by a name unique in the scene; nullptr
// with why naming the candidates when it is missing or ambiguous.
Object* findScenarioObject(const Scene& scene, std::string_view name, ScenarioFailure& why);

// The path by which findScenarioObject finds exactly this object, with [n]
// where siblings share a name.
std::string scenarioPath(const Object& object);

// Frames of step seconds until at least seconds have passed (one at least).
long long framesForSeconds(double seconds, float step);

}  // namespace engine::headless
