#pragma once
// Where the engine gets scenes by name (the scene files, or a test's builder).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;

struct SceneProblem {
  std::string file;
  int line = 0;
  std::string message;
};
std::string formatProblem(const SceneProblem& problem);  // "file:line: message"

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // The scene, or nullptr with at least one problem.
  virtual std::unique_ptr<Scene> load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) = 0;
};

}  // namespace engine
