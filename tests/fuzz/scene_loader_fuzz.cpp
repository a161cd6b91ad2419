// Fuzz target for scene files: any bytes must load into a scene or a list of
// problems, never a crash, and a scene only when there is no problem. Field
// text must read back what it printed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_library.h"
#include "tests/fixtures/scenes/fixture_components.h"

namespace {

const std::string kScenes = ZEPH_FUZZ_SCENES_DIR;
const std::string kAssets = kScenes + "/assets";

struct World {
  World() {
    engine::registerEngineComponents();
    scenefixture::registerFixtureComponents();
    engine = std::make_unique<engine::Engine>(engine::headless::makeServices().services);
    engine->log().setEcho(false);
    library.addRule(engine::uniqueNamesRule({"Item", "Box", "Door"}));
    std::vector<engine::SceneProblem> problems;
    fields = library.loadFile(kScenes + "/valid/every_field.yaml", *engine, problems);
    if (!fields) __builtin_trap();
  }

  std::unique_ptr<engine::Engine> engine;
  // A smaller scene limit than the game's keeps each run quick.
  engine::SceneLibrary library{{kScenes, kAssets, 20000}};
  std::unique_ptr<engine::Scene> fields;  // a scene whose Gadget takes field text
};

World& world() {
  static World instance;
  return instance;
}

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// Printing a field and reading the print back changes nothing: the same
// text, and a reference to the very same object.
void checkReadsBack(engine::Scene& scene, engine::Component& component, const engine::FieldInfo& field) {
  const std::string printed = engine::fieldToText(component, field);
  const bool isObject = field.type == engine::FieldType::Object;
  const engine::Object* before = isObject ? field.of<engine::ObjectRef>(component).get() : nullptr;
  std::string error;
  check(engine::setFieldFromText(scene, component, field, printed, error, kAssets));
  check(engine::fieldToText(component, field) == printed);
  if (isObject) check(field.of<engine::ObjectRef>(component).get() == before);
}

void loadScene(std::string_view text) {
  World& w = world();
  std::vector<engine::SceneProblem> problems;
  std::unique_ptr<engine::Scene> scene = w.library.loadText(text, "fuzz.yaml", *w.engine, problems);
  check((scene == nullptr) == !problems.empty());
  if (!scene) return;
  scene->forEachObject([&](engine::Object& object) {
    for (const auto& component : object.components())
      for (const engine::FieldInfo& field : component->classInfo().fields) checkReadsBack(*scene, *component, field);
  });
}

void setFields(std::string_view text) {
  World& w = world();
  engine::Scene& scene = *w.fields;
  engine::Object& copy = scene.instantiate(*scene.findByPath("/A"));
  engine::Component& gadget = *copy.getComponent<scenefixture::Gadget>();
  for (const engine::FieldInfo& field : gadget.classInfo().fields) {
    std::string error;
    if (engine::setFieldFromText(scene, gadget, field, text, error, kAssets)) checkReadsBack(scene, gadget, field);
  }
  scene.destroy(copy);
  scene.flushDestroyed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  loadScene(text);
  constexpr std::size_t kFieldTextSize = 200;  // field text is short; longer inputs only exercise the loader
  if (size <= kFieldTextSize) setFields(text);
  return 0;
}
