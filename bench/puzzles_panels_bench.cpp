// Frames of the panels fixture room (letter, image, door, push-order and
// box-pushing panels): idle out of view, idle with every lock in view (the
// collider rule asks each lock every frame), and with every dial rolling.
// Idle panels must not allocate: allocs_per_frame stays at zero.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"
#include "game/navigation/item_zoom.h"
#include "game/puzzles/t_pass_word.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

enum Mode { kOutOfView, kInView, kRolling };

std::unique_ptr<engine::Engine> makeRoom() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  auto eng = std::make_unique<engine::Engine>(std::move(parts.services));
  eng->log().setEcho(false);
  auto library =
      std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{ZEPH_PANELS_FIXTURES, ZEPH_FIXTURE_ASSETS});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  if (!eng->loadScene("PanelsScene")) return nullptr;
  for (int i = 0; i < 10; ++i) eng->runFrame(kStep);
  return eng;
}

// Every box and mechanism as in its close-up: their zoom targets say so, and
// the locks mirror it (the door follows the camera and stays out of view).
void putInView(const engine::Scene& scene) {
  scene.forEachObject([](engine::Object& o) {
    if (auto* zoom = o.getComponent<game::Item_Zoom>()) zoom->MyZoomOnOff = "On";
  });
}

std::vector<game::PassWordDial*> dials(const engine::Scene& scene) {
  std::vector<game::PassWordDial*> out;
  scene.forEachObject([&](engine::Object& o) {
    if (auto* dial = o.getComponent<game::PassWordDial>()) out.push_back(dial);
  });
  return out;
}

void BM_PanelsRoom(benchmark::State& state) {
  auto eng = makeRoom();
  if (!eng) {
    state.SkipWithError("PanelsScene does not load");
    return;
  }
  const auto mode = static_cast<Mode>(state.range(0));
  if (mode != kOutOfView) putInView(*eng->scene());
  const std::vector<game::PassWordDial*> rolling =
      mode == kRolling ? dials(*eng->scene()) : std::vector<game::PassWordDial*>{};
  eng->runFrame(kStep);
  bench::timeFrames(state, [&] {
    for (auto* dial : rolling)
      if (!dial->rolling()) dial->OnClickNumberPanel();
    eng->runFrame(kStep);
  });
}
BENCHMARK(BM_PanelsRoom)->ArgName("mode")->Arg(kOutOfView)->Arg(kInView)->Arg(kRolling)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
