#pragma once
// The engine: the services, the current scene and the frame loop.
// Taps and clicks are delivered between frames; then every component that has
// not started runs its start step, every active component its per-frame step,
// the delayed calls that fell due run, and destruction and scene changes
// requested during the frame take effect, and the pointer's edges of the
// frame are cleared.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ad_network.h"
#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/engine_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_source.h"
#include "engine/device/device_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/pointer.h"

namespace engine {

struct EngineServices {
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<DeviceServices> device;
  std::unique_ptr<AdNetwork> ads;
};

class Engine {
 public:
  explicit Engine(EngineServices services, std::uint64_t seed = 1);
  ~Engine();

  Log& log() { return log_; }
  PreferenceStore& prefs() { return *services_.prefs; }
  AudioOutput& audio() { return *services_.audio; }
  DeviceServices& device() { return *services_.device; }
  AdNetwork& ads() { return *services_.ads; }
  Random& random() { return random_; }
  const Clock& clock() const { return clock_; }
  // The primary pointer, as components read it.
  const Pointer& pointer() const { return pointer_; }
  // Where the mouse, a scenario or any other input source presses it.
  PointerInput& input() { return input_; }
  // What the game keeps for as long as this engine lives.
  EngineState& state() { return state_; }
  const EngineState& state() const { return state_; }

  // The scene (never null once one was loaded).
  Scene* scene() const { return scene_.get(); }
  void setSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
  // Loads now, replacing every object not marked to survive; false (and log
  // lines naming every problem) when the scene cannot be loaded.
  bool loadScene(std::string_view name);
  // Replaces the current scene with one built elsewhere (tests).
  void setScene(std::unique_ptr<Scene> scene);
  // Loads at the end of the current frame.
  void requestSceneLoad(std::string_view name) { pendingScene_ = std::string(name); }
  const std::string& pendingSceneLoad() const { return pendingScene_; }

  void setUpdateOrder(UpdateOrder order, unsigned seed = 0);
  UpdateOrder updateOrder() const { return order_; }

  // One frame of dt seconds.
  void runFrame(float dt);

 private:
  void switchScene(std::unique_ptr<Scene> next);

  Log log_;
  EngineServices services_;
  Random random_;
  Clock clock_;
  Pointer pointer_;
  PointerInput input_{*this, pointer_};
  EngineState state_;
  std::unique_ptr<SceneSource> source_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  UpdateOrder order_ = UpdateOrder::Scene;
  unsigned orderSeed_ = 0;
};

}  // namespace engine
