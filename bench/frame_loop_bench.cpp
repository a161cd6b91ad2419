// The frame loop on a scene the size of the game's: 2,000 objects in 20 rooms
// and 500 components that, like the game's idle locks, only compare their
// state codes and flag strings each frame.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"

namespace {

// Measures what one frame costs when nothing happens. makeWorld builds a scene of rooms, groups
// and leaves, puts this component on some of the leaves and runs one frame, then IdleFrame times
// further frames on that same world and reports their allocations along with the object count and
// peak memory.
class IdleLock : public engine::Component {
 public:
  int gimmick = 0;
  std::string OpenZumi = "not";
  std::string MyZoomOnOff = "Off";
  std::string Going = "stop";
  int moved = 0;

  // With the starting values no condition holds, so moved stays 0. Short-circuiting leaves two
  // integer and two string comparisons per component and frame.
  void update() override {
    if (gimmick == 555) ++moved;
    if (gimmick == 1 && Going == "stop") ++moved;
    if (OpenZumi == "done" && MyZoomOnOff == "On") ++moved;
    if (MyZoomOnOff == "ON") ++moved;
  }
};

constexpr int kRooms = 20;
constexpr int kGroupsPerRoom = 9;
constexpr int kLeavesPerGroup = 10;  // 20 x (1 + 9 + 90) = 2,000 objects
constexpr int kComponents = 500;

struct BenchWorld {
  std::unique_ptr<engine::Engine> engine;
  int objects = 0;
};

BenchWorld makeWorld() {
  engine::registerEngineComponents();
  engine::registry().add<IdleLock>("IdleLock");
  auto parts = engine::headless::makeServices();
  BenchWorld world;
  world.engine = std::make_unique<engine::Engine>(std::move(parts.services));
  world.engine->log().setEcho(false);
  auto scene = std::make_unique<engine::Scene>(*world.engine, "BenchScene");
  int components = 0;
  for (int r = 0; r < kRooms; ++r) {
    engine::Object& room = scene->createObject("Room" + std::to_string(r));
    ++world.objects;
    for (int g = 0; g < kGroupsPerRoom; ++g) {
      engine::Object& group = scene->createObject("Group" + std::to_string(g), &room);
      ++world.objects;
      for (int l = 0; l < kLeavesPerGroup; ++l) {
        engine::Object& leaf = scene->createObject("Leaf" + std::to_string(l), &group);
        ++world.objects;
        // Group 0 gives all ten leaves a component and each of the other eight groups its five
        // even ones, so a room takes 10 + 40 = 50. The 500 are used up after ten rooms, and the
        // last ten rooms have none.
        if (components < kComponents && (l % 2 == 0 || g == 0)) {
          leaf.addComponent<IdleLock>();
          ++components;
        }
      }
    }
  }
  world.engine->setScene(std::move(scene));
  world.engine->runFrame(1.0f / 60.0f);  // start steps
  return world;
}

void IdleFrame(benchmark::State& state) {
  // Built before timing starts, so setup allocations stay out of allocs_per_frame.
  BenchWorld world = makeWorld();
  bench::timeFrames(state, [&] { world.engine->runFrame(1.0f / 60.0f); });
  state.counters["objects"] = world.objects;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB. It is the peak of the whole process, building the scene
  // included.
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
