// Idle frames of the inventory fixture room grown to 40 items lying free, with
// three held items in the strip, one of them selected. An idle frame must not
// allocate: allocs_per_frame stays at zero.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/inventory/get_item_controller.h"

namespace {

constexpr int kItems = 40;
constexpr float kStep = 1.0f / 60.0f;

std::unique_ptr<engine::Engine> makeRoom(bool enlarged) {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  parts.prefs->setString(game::progress::kGetItem, "Key/Rod/Hook");
  auto eng = std::make_unique<engine::Engine>(std::move(parts.services));
  eng->log().setEcho(false);
  auto library =
      std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{ZEPH_INVENTORY_FIXTURES, ZEPH_FIXTURE_ASSETS});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  if (!eng->loadScene("InventoryScene")) return nullptr;
  engine::Scene& scene = *eng->scene();
  engine::Object* objects = scene.findByPath("/Room0/Objects");
  const engine::Object* coin = scene.findByPath("/Room0/Objects/Coin");
  for (int i = static_cast<int>(objects->childCount()); i < kItems; ++i)
    scene.instantiate(*coin, objects).setName("Coin" + std::to_string(i));
  eng->runFrame(kStep);
  game::GetItemController* inventory = game::inventoryOf(scene.findWithTag(game::inventory::kTag));
  inventory->OnClick_Icon("Rod", 1);
  if (enlarged) inventory->OnClick_Icon("Rod", 1);  // the second tap opens the enlarged view
  for (int i = 0; i < 30; ++i) eng->runFrame(kStep);
  return eng;
}

// state.range(0): 1 while an item is shown enlarged over the room.
void BM_InventoryRoomIdle(benchmark::State& state) {
  auto eng = makeRoom(state.range(0) != 0);
  if (!eng) {
    state.SkipWithError("InventoryScene does not load");
    return;
  }
  bench::timeFrames(state, [&] { eng->runFrame(kStep); });
  state.counters["items"] = kItems;
}
BENCHMARK(BM_InventoryRoomIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
