#pragma once
// Scene files: "NAME" loads scenes/NAME.yaml. YAML with comments: an object
// tree with components and their field values, templates with overrides,
// includes, materials, and bindings of taps and clicks to component methods.
// Loading validates everything and reports every problem with file and line;
// a bad scene is never half-loaded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_source.h"

namespace engine {

// A check the game adds for its own scene data, run on every loaded scene
// once it is built and before it is handed over: its objects are not yet
// active in the hierarchy, so a rule reads activeSelf().
using SceneRule = std::function<void(const Scene& scene, std::vector<SceneProblem>& problems)>;

// Objects carrying one of the tags must have names unique among the objects of
// their tag (no object's name holds a "/": the loader refuses it).
SceneRule uniqueNamesRule(std::vector<std::string> tags);

struct SceneLibraryOptions {
  std::string scenesDir;  // where NAME.yaml lives
  std::string assetsDir;  // pictures and sounds are named relative to it
  // How large a scene may grow: one unit per object, component and field value
  // and per 16 bytes of text, aliases and template copies counted each time.
  long sizeLimit = 200000;
};

class SceneLibrary : public SceneSource {
 public:
  explicit SceneLibrary(SceneLibraryOptions options);

  std::unique_ptr<Scene> load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) override;
  std::unique_ptr<Scene> loadFile(const std::string& path, Engine& engine, std::vector<SceneProblem>& problems) const;
  // A scene from text (tests, fuzzing); includes resolve against scenesDir.
  std::unique_ptr<Scene> loadText(std::string_view yaml, const std::string& fileName, Engine& engine,
                                  std::vector<SceneProblem>& problems) const;

  // Validates a scene file like loadFile, without keeping the scene.
  bool checkFile(const std::string& path, Engine& engine, std::vector<SceneProblem>& problems) const;

  void addRule(SceneRule rule) { rules_.push_back(std::move(rule)); }
  const SceneLibraryOptions& options() const { return options_; }

 private:
  struct TopFile;
  TopFile topFile(const std::string& path) const;
  // The scene, attached when asked, or nullptr after adding its problems.
  std::unique_ptr<Scene> build(const TopFile& top, Engine& engine, std::vector<SceneProblem>& problems,
                               bool attach) const;

  SceneLibraryOptions options_;
  std::vector<SceneRule> rules_;
};

// Validates scene files (each a whole scene) and returns the problems of all of them.
std::vector<SceneProblem> checkSceneFiles(const std::vector<std::string>& paths, const SceneLibrary& library,
                                          Engine& engine);

}  // namespace engine
