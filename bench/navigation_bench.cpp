// Frames of the navigation fixture scene: ten rooms, the camera, the main scene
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
      engine::SceneLibraryOptions{ZEPH_NAVIGATION_FIXTURES, ZEPH_FIXTURE_ASSETS});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  return eng;
}

void BM_NavigationStanding(benchmark::State& state) {
  auto eng = makeEngine();
  if (!eng->loadScene("NavigationScene")) {
    state.SkipWithError("NavigationScene does not load");
    return;
  }
  eng->runFrame(1.0f / 60.0f);
  for (auto _ : state) eng->runFrame(1.0f / 60.0f);
}
BENCHMARK(BM_NavigationStanding);

void BM_NavigationGliding(benchmark::State& state) {
  auto eng = makeEngine();
  if (!eng->loadScene("NavigationScene")) {
    state.SkipWithError("NavigationScene does not load");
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
BENCHMARK(BM_NavigationGliding);

}  // namespace

BENCHMARK_MAIN();
