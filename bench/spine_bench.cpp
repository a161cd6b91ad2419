// Frames of the spine fixture scene: ten rooms, the camera, the main scene
// controller, three close-up targets and the music objects. "Standing" is a
// frame at a viewpoint; "Gliding" keeps the camera turning, one turn per glide.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "game/game_components.h"

namespace {

std::unique_ptr<engine::Engine> makeEngine() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  auto eng = std::make_unique<engine::Engine>(std::move(parts.services));
  eng->log().setEcho(false);
  auto library = std::make_unique<engine::SceneLibrary>(
      engine::SceneLibraryOptions{ZEPH_SPINE_FIXTURES, std::string(ZEPH_SPINE_FIXTURES) + "/assets"});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  return eng;
}

void BM_SpineStanding(benchmark::State& state) {
  auto eng = makeEngine();
  if (!eng->loadScene("SpineScene")) {
    state.SkipWithError("SpineScene does not load");
    return;
  }
  eng->runFrame(1.0f / 60.0f);
  for (auto _ : state) eng->runFrame(1.0f / 60.0f);
}
BENCHMARK(BM_SpineStanding);

void BM_SpineGliding(benchmark::State& state) {
  auto eng = makeEngine();
  if (!eng->loadScene("SpineScene")) {
    state.SkipWithError("SpineScene does not load");
    return;
  }
  eng->runFrame(1.0f / 60.0f);
  engine::Object* right = eng->scene()->findByPath("/Canvas/ButtonR");
  engine::Button* button = right ? right->getComponent<engine::Button>() : nullptr;
  if (!button) {
    state.SkipWithError("no turn button");
    return;
  }
  for (auto _ : state) {
    button->click();  // taken only at rest, so a new turn starts whenever one ends
    eng->runFrame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_SpineGliding);

}  // namespace

BENCHMARK_MAIN();
