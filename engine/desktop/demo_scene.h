#pragma once
// A small lit tomb room that shows what the desktop backend draws until the
// game's own scenes exist: every primitive shape with its own material, warm
// lights, fog and a turning night sky; a title label in Japanese and English
// with colour tags, a picture, and a button. Taps on the shapes and clicks on
// the button are counted by a DemoTapCounter and logged.

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/scene_source.h"

namespace engine::desktop {

class DemoTapCounter : public Component {
 public:
  // Taps by the name of what was tapped.
  std::map<std::string, int> taps;
  int presses = 0;
  float skySpeed = 3.0f;  // degrees per second
  SoundRef pressSound;    // played on this object's audio source at each press

  void Tap(const std::string& what);
  void Press();
  void update() override;

  static void describe(ClassBuilder<DemoTapCounter>& c);
};

// Serves the scene "DesktopDemo"; pictures are found under assetsDir.
class DemoSceneSource : public SceneSource {
 public:
  explicit DemoSceneSource(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
  std::unique_ptr<Scene> load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) override;

  static constexpr const char* kSceneName = "DesktopDemo";

 private:
  std::string assetsDir_;
};

}  // namespace engine::desktop
