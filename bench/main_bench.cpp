// Idle frames of the real game scene, headless: a new game in the sandstone
// hall (the hall and the garden shown), and a saved game in the torch hall
// with every door open, where the most rooms are shown at once. Standing
// still must not allocate: allocs_per_frame stays at zero. And what the
// window's recording of every session adds to a frame and to a tap.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/scenario_recorder.h"
#include "engine/scene/scene_library.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kTorchHall = 4;
constexpr const char* kEveryDoor =
    "Door_A_A1/Door_A_B/Door_B_B2/Door_B_B1/Door_B_C/Door_C_C1/Door_C_C2/Door_C_D/Door_D_D1/Door_D_D2/Door_D_E/"
    "Door_E_E1/Door_E1_EV/Door_EV_E2";

std::unique_ptr<engine::Engine> startGame(bool saved) {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto parts = engine::headless::makeServices();
  if (saved) {
    parts.prefs->setString(game::progress::kOpenDoor, kEveryDoor);
    parts.prefs->setInt(game::progress::kNowRoomNum, kTorchHall);
  }
  auto eng = std::make_unique<engine::Engine>(std::move(parts.services));
  eng->log().setEcho(false);
  auto library = std::make_unique<engine::SceneLibrary>(
      engine::SceneLibraryOptions{ZEPH_SOURCE_DIR "/scenes", ZEPH_SOURCE_DIR "/assets"});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  if (!eng->loadScene("MainScene")) return nullptr;
  // Past every start step, the passages' opening and the camera's first glide.
  for (int i = 0; i < 120; ++i) eng->runFrame(kStep);
  return eng;
}

// state.range(0): 0 a new game, 1 the saved game in the torch hall.
void BM_MainSceneIdle(benchmark::State& state) {
  const std::unique_ptr<engine::Engine> eng = startGame(state.range(0) == 1);
  if (!eng) {
    state.SkipWithError("MainScene does not load");
    return;
  }
  bench::timeFrames(state, [&] { eng->runFrame(kStep); });
}
BENCHMARK(BM_MainSceneIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A new game's idle frame with the recorder counting its step.
void BM_MainSceneIdleRecorded(benchmark::State& state) {
  const std::unique_ptr<engine::Engine> eng = startGame(false);
  if (!eng) {
    state.SkipWithError("MainScene does not load");
    return;
  }
  engine::headless::ScenarioRecorder recorder({});
  bench::timeFrames(state, [&] {
    eng->runFrame(kStep);
    recorder.step();
  });
}
BENCHMARK(BM_MainSceneIdleRecorded)->Unit(benchmark::kMicrosecond);

// A step and a tap, as the recording writes them.
void BM_TapRecorded(benchmark::State& state) {
  engine::headless::ScenarioRecorder recorder({});
  for (auto _ : state) {
    recorder.step();
    recorder.tapPoint(engine::Vec2(540.25f, 1017.5f));
  }
}
BENCHMARK(BM_TapRecorded);

}  // namespace
BENCHMARK_MAIN();
