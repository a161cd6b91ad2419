// What recording a session costs: an idle frame of the real game scene with
// and without the recorder counting its step (the window records every
// session), and one tap written as a script line.

#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/scenario_recorder.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::unique_ptr<engine::Engine> startGame() {
  engine::registerEngineComponents();
  game::registerGameComponents();
  auto eng = std::make_unique<engine::Engine>(engine::headless::makeServices().services);
  eng->log().setEcho(false);
  auto library = std::make_unique<engine::SceneLibrary>(
      engine::SceneLibraryOptions{ZEPH_SOURCE_DIR "/scenes", ZEPH_SOURCE_DIR "/assets"});
  game::addGameSceneRules(*library);
  eng->setSceneSource(std::move(library));
  if (!eng->loadScene("MainScene")) return nullptr;
  for (int i = 0; i < 120; ++i) eng->runFrame(kStep);
  return eng;
}

// state.range(0): 0 without the recorder, 1 with it.
void BM_MainSceneFrameRecorded(benchmark::State& state) {
  const std::unique_ptr<engine::Engine> eng = startGame();
  if (!eng) {
    state.SkipWithError("MainScene does not load");
    return;
  }
  engine::headless::ScenarioRecorder recorder({});
  const bool recording = state.range(0) == 1;
  bench::timeFrames(state, [&] {
    eng->runFrame(kStep);
    if (recording) recorder.step();
  });
}
BENCHMARK(BM_MainSceneFrameRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
