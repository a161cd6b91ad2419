// Frames of the set pieces' fixture: at rest (elevator stopped, warp shown,
// movers on their last waypoints, map open), or busy (the elevator riding
// back and forth, the warp effect replayed, the compass following a turning
// camera). At rest the set pieces must not allocate: allocs_per_frame stays at zero.

#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/navigation/ev_controller.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/map_room_controller.h"
#include "game/navigation/warp_effect.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Hall {
  std::unique_ptr<engine::Engine> engine;
  game::EvController* elevator = nullptr;
  game::warpEffect* effect = nullptr;
  game::MainCameraController* camera = nullptr;
};

template <class T>
T* find(engine::Scene& scene, const char* path) {
  engine::Object* o = scene.findByPath(path);
  return o ? o->getComponent<T>() : nullptr;
}

Hall makeHall() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  // Every mechanism used and finished: the warp shows, all movers walk.
  parts.prefs->setString(game::progress::kOpenBox, "MechA/MechB/MechC/Repair/KeyBox");
  Hall hall{std::make_unique<engine::Engine>(std::move(parts.services))};
  engine::Engine& eng = *hall.engine;
  eng.log().setEcho(false);
  const std::string fixtures = ZEPH_SETPIECES_FIXTURES;
  auto library = std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{fixtures, ZEPH_FIXTURE_ASSETS});
  game::addGameSceneRules(*library);
  eng.setSceneSource(std::move(library));
  if (!eng.loadScene("SetPieces")) return {};
  engine::Scene& scene = *eng.scene();
  hall.elevator = find<game::EvController>(scene, "/Elevator/Cabin");
  hall.effect = find<game::warpEffect>(scene, "/Canvas/WarpEffect");
  hall.camera = find<game::MainCameraController>(scene, "/MainCameraController");
  if (auto* map = find<game::MapRoomController>(scene, "/MapController")) map->OnClickButton_MapON();
  // Past every start step, the movers' walks and the door's animation.
  for (int i = 0; i < 600; ++i) eng.runFrame(kStep);
  return hall;
}

void keepBusy(Hall& hall) {
  if (hall.elevator && hall.elevator->atRest()) hall.elevator->OnClickButton_EVgo();
  if (hall.effect && hall.effect->warpMode == game::warping::kIdle) hall.effect->begin();
  if (hall.camera && hall.camera->atRest()) hall.camera->OnClickButton_MoveR();
}

// state.range(0): 0 at rest, 1 busy.
void BM_SetPieces(benchmark::State& state) {
  Hall hall = makeHall();
  if (!hall.engine) {
    state.SkipWithError("SetPieces does not load");
    return;
  }
  const bool busy = state.range(0) != 0;
  bench::timeFrames(state, [&] {
    if (busy) keepBusy(hall);
    hall.engine->runFrame(kStep);
  });
}
BENCHMARK(BM_SetPieces)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
