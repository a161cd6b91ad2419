// Frames of the locks fixture room grown to 40 locks and 40 items: all at
// rest, or with ten tap boxes opening and closing their lids without pause.
// Locks at rest must not allocate: allocs_per_frame stays at zero.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/locks/boxes.h"

namespace {

constexpr int kLocks = 40;
constexpr int kItems = 40;
constexpr int kAnimating = 10;
constexpr float kStep = 1.0f / 60.0f;

struct Room {
  std::unique_ptr<engine::Engine> engine;
  std::vector<game::tBox_Not_Open*> boxes;  // the added tap boxes
};

int countTagged(const engine::Scene& scene, std::string_view tag) {
  return static_cast<int>(scene.findAllActiveWithTag(tag).size());
}

// A copy of the tap box moving its own lid.
game::tBox_Not_Open& addTapBox(engine::Scene& scene, engine::Object& objects, const engine::Object& prototype,
                               int number) {
  engine::Object& copy = scene.instantiate(prototype, &objects);
  const std::string name = "TapBox" + std::to_string(number);
  copy.setName(name);
  auto* animator = copy.getComponent<game::Gimmick_tBoxNot>();
  animator->tBoxMove_Obj = scene.findByPath("/Room0/Objects/" + name + "/Lid");
  return *copy.getComponent<game::tBox_Not_Open>();
}

Room makeRoom() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  parts.prefs->setString(game::progress::kGetItem, "Key/Gear/Coin");
  Room room{std::make_unique<engine::Engine>(std::move(parts.services)), {}};
  engine::Engine& eng = *room.engine;
  eng.log().setEcho(false);
  auto library =
      std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{ZEPH_LOCKS_FIXTURES, ZEPH_LOCKS_ASSETS});
  game::addGameSceneRules(*library);
  eng.setSceneSource(std::move(library));
  if (!eng.loadScene("LocksScene")) return {};
  engine::Scene& scene = *eng.scene();
  engine::Object& objects = *scene.findByPath("/Room0/Objects");
  const engine::Object& tapBox = *scene.findByPath("/Room0/Objects/TapBox");
  const engine::Object& gem = *scene.findByPath("/Room0/Objects/Gem");
  for (int n = 0; countTagged(scene, "Box") + countTagged(scene, "Door") < kLocks; ++n)
    room.boxes.push_back(&addTapBox(scene, objects, tapBox, n));
  for (int n = 0; countTagged(scene, "Item") < kItems; ++n)
    scene.instantiate(gem, &objects).setName("Gem" + std::to_string(n));
  // Past the passage's opening and every start step.
  for (int i = 0; i < 60; ++i) eng.runFrame(kStep);
  return room;
}

// Keeps a lid moving: an open box closes, a closed one opens.
void keepMoving(game::tBox_Not_Open& box) {
  if (box.gimmick == game::lock::kOpen) box.gimmick = game::lock::kClosing;
  else if (box.gimmick == game::lock::kClosed) box.gimmick = game::lock::kOpening;
}

// state.range(0): how many locks are moving.
void BM_LocksRoom(benchmark::State& state) {
  Room room = makeRoom();
  if (!room.engine) {
    state.SkipWithError("LocksScene does not load");
    return;
  }
  const auto moving = static_cast<std::size_t>(state.range(0));
  bench::timeFrames(state, [&] {
    for (std::size_t i = 0; i < moving && i < room.boxes.size(); ++i) keepMoving(*room.boxes[i]);
    room.engine->runFrame(kStep);
  });
  state.counters["locks"] = kLocks;
  state.counters["items"] = kItems;
}
BENCHMARK(BM_LocksRoom)->Arg(0)->Arg(kAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
