// Frames of the room with the nine line, rotation and slide boards: all at
// rest, or with a line board, a rotation board and a slide tile pressed as
// often as their lock-outs allow, so tiles keep gliding. Boards at rest must
// not allocate: allocs_per_frame stays at zero.

#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"
#include "game/puzzles/t_pass_wline.h"
#include "game/puzzles/t_pass_wrote.h"
#include "game/puzzles/t_pass_wslide.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Room {
  std::unique_ptr<engine::Engine> engine;
  game::tPassWline_Base* line = nullptr;
  game::tPassWrote_Base* rotation = nullptr;
  game::tPassWslide_Btn* slideTile = nullptr;  // borders the empty cell, back and forth
};

template <class T>
T* componentAt(const engine::Scene& scene, std::string_view path) {
  engine::Object* o = scene.findByPath(path);
  return o ? o->getComponent<T>() : nullptr;
}

Room makeRoom() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  Room room{std::make_unique<engine::Engine>(std::move(parts.services))};
  engine::Engine& eng = *room.engine;
  eng.log().setEcho(false);
  auto library =
      std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{ZEPH_BOARDS_FIXTURES, ZEPH_FIXTURE_ASSETS});
  game::addGameSceneRules(*library);
  eng.setSceneSource(std::move(library));
  if (!eng.loadScene("BoardsScene")) return {};
  const engine::Scene& scene = *eng.scene();
  room.line = componentAt<game::tPassWline_Base>(scene, "/Room0/Objects/Line9Board");
  room.rotation = componentAt<game::tPassWrote_Base>(scene, "/Room0/Objects/Rote9Board");
  room.slideTile = componentAt<game::tPassWslide_Btn>(scene, "/Room0/Objects/Slide16Board/T10");
  // Past every start step and the tiles' first glides.
  for (int i = 0; i < 60; ++i) eng.runFrame(kStep);
  return room;
}

// state.range(0): 0 at rest, 1 pressed.
void BM_BoardsRoom(benchmark::State& state) {
  Room room = makeRoom();
  if (!room.engine || !room.line || !room.rotation || !room.slideTile) {
    state.SkipWithError("BoardsScene does not load");
    return;
  }
  const bool pressed = state.range(0) != 0;
  bench::timeFrames(state, [&] {
    if (pressed) {
      room.line->press(0);
      room.rotation->press(1);
      room.slideTile->OnClickPushPanel();
    }
    room.engine->runFrame(kStep);
  });
}
BENCHMARK(BM_BoardsRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
