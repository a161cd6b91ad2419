#pragma once
// A play session written as a scenario script that zephtara-run and the
// window replay unchanged: the platform and the ad setting, the store as it
// was at the start (as "store" lines), the scene loaded, then every input at
// the step it came before, the steps between inputs as "frames N", and at the
// end the store as it stands, as "expect store" lines ("expect no-key" for a
// key that was there at the start and is gone). Nothing but the game's own
// state and inputs goes in. A step costs one count, an input one short line.

#include <string>
#include <vector>

#include "engine/ads/simulated_ad_network.h"
#include "engine/core/math.h"
#include "engine/device/device_services.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {
class Object;
}

namespace engine::headless {

struct RecordingStart {
  Platform platform = Platform::Android;
  AdMode ads = AdMode::Fill;
  PreferenceMap store;
  std::string scene;  // loaded first; none when empty
};

class ScenarioRecorder {
 public:
  explicit ScenarioRecorder(RecordingStart start);

  void step() { ++frames_; }
  void steps(long long count) { frames_ += count; }
  // A tap through picking at a canvas point, written so that it reads back as the same float.
  void tapPoint(Vec2 canvasPoint);
  // A button clicked without the pointer (a key that presses it).
  void click(const Object& button);
  void back();
  void adClose();
  void restart();
  void load(const std::string& scene);
  // Any other command line, written as the script would.
  void command(std::string line);

  // The script so far, ending with the store's expectations; after them
  // come the extra lines (a check that failed, for one).
  std::string script(const PreferenceMap& storeNow, const std::vector<std::string>& extra = {}) const;
  // Inputs recorded so far.
  std::size_t inputs() const { return lines_.size(); }
  long long frames() const { return totalFrames_ + frames_; }

 private:
  void input(std::string line);

  RecordingStart start_;
  std::vector<std::string> lines_;  // the inputs, each after the frames before it
  long long frames_ = 0;            // steps since the last input
  long long totalFrames_ = 0;
};

// The values of a store, when its kind keeps them where they can be read
// (memory, SQLite, a lent store of those); nullptr otherwise.
const PreferenceMap* storeValues(const PreferenceStore& store);

// A canvas coordinate as a script argument that parses back to the same float.
std::string canvasNumber(float value);
// A store value as a script writes it: 3 or "text".
std::string storeValueText(const PreferenceValue& value);

}  // namespace engine::headless
