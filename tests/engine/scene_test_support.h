#pragma once
// A test engine with the fixture components and a scene library over
// tests/fixtures/scenes (assets in its assets folder).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_library.h"
#include "test_support.h"
#include "tests/fixtures/scenes/fixture_components.h"

namespace scenetest {

inline const std::string kScenesDir = std::string(ZEPH_TEST_DATA_DIR) + "/scenes";

class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() : library({kScenesDir, kScenesDir + "/assets"}) { scenefixture::registerFixtureComponents(); }

  std::unique_ptr<engine::Scene> loadText(std::string_view yaml) {
    problems.clear();
    return library.loadText(yaml, "test.yaml", t.engine(), problems);
  }
  std::unique_ptr<engine::Scene> loadFile(const std::string& relative) {
    problems.clear();
    return library.loadFile(kScenesDir + "/" + relative, t.engine(), problems);
  }
  // Every problem as "file:line: message", one per line.
  std::string problemText() const {
    std::string out;
    for (const engine::SceneProblem& p : problems) out += engine::formatProblem(p) + "\n";
    return out;
  }

  enginetest::TestEngine t;
  engine::SceneLibrary library;
  std::vector<engine::SceneProblem> problems;
};

// The Gadget on the object at path; fails the test when there is none.
inline scenefixture::Gadget& gadgetAt(const engine::Scene& scene, std::string_view path) {
  engine::Object* object = scene.findByPath(path);
  scenefixture::Gadget* gadget = object ? object->getComponent<scenefixture::Gadget>() : nullptr;
  if (!gadget) {
    ADD_FAILURE() << "no Gadget at " << path;
    static scenefixture::Gadget none;
    return none;
  }
  return *gadget;
}

}  // namespace scenetest
