// The look of the game: building the generated shapes, and frames of the real
// game scene drawn in a window with and without the key light's shadows, the
// shadow map kept (a still room) or drawn anew every frame (as while a lid
// opens in the key light's room). The window needs a display: to time Mesa's
// software renderer, run it as
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./render_bench
// The rooms whose scene files mark no key light get their brightest light as
// one, as the rooms are meant to.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/desktop/desktop_game.h"
#include "engine/desktop/shadow_view.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;

// ---- building shapes ----

ShapeParams numbersFor(Shape shape) {
  ShapeParams p;
  switch (shape) {
    case Shape::Lathe:
      p.profile = {{0, 0},       {0.2f, 0},     {0.26f, 0.1f},  {0.3f, 0.3f},  {0.28f, 0.45f}, {0.18f, 0.6f},
                   {0.1f, 0.7f}, {0.09f, 0.8f}, {0.14f, 0.88f}, {0.15f, 0.9f}, {0.1f, 0.9f},   {0, 0.85f}};
      break;
    case Shape::Extrusion:
      p.outline = {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
      p.bevel = 0.02f;
      break;
    case Shape::RoundedBox: p.size = {1.2f, 0.5f, 0.7f}; break;
    case Shape::Gear:
      p.teeth = 24;
      p.depth = 0.05f;
      p.bevel = 0.005f;
      break;
    case Shape::Arch:
      p.size = {2.4f, 3.2f, 0.5f};
      p.thickness = 0.35f;
      p.bevel = 0.03f;
      break;
    default: break;
  }
  return p;
}

void BM_BuildShape(benchmark::State& state) {
  const Shape shape = static_cast<Shape>(state.range(0));
  const ShapeParams params = numbersFor(shape);
  std::size_t vertices = 0;
  for (auto _ : state) {
    const MeshData mesh = buildShape(shape, params);
    vertices = mesh.vertices.size();
    benchmark::DoNotOptimize(mesh.indices.data());
  }
  state.SetLabel(shapeName(shape));
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_BuildShape)
    ->DenseRange(static_cast<int>(Shape::Lathe), static_cast<int>(Shape::Arch))
    ->Unit(benchmark::kMicrosecond);

// ---- frames in the window ----

desktop::DesktopGame* openGame() {
  static std::unique_ptr<desktop::DesktopGame> game = [] {
    registerEngineComponents();
    game::registerGameComponents();
    desktop::DesktopGameSetup setup;
    setup.prefs = std::make_unique<MemoryPreferenceStore>();
    auto library =
        std::make_unique<SceneLibrary>(SceneLibraryOptions{ZEPH_SOURCE_DIR "/scenes", ZEPH_SOURCE_DIR "/assets"});
    game::addGameSceneRules(*library);
    setup.scenes = std::move(library);
    setup.firstScene = "MainScene";
    std::string error;
    auto opened = desktop::DesktopGame::create(std::move(setup), error);
    if (opened) opened->engine().log().setEcho(false);
    return opened;
  }();
  return game.get();
}

// The brightest light of each room, unless the room marks its own.
void markKeyLights(Scene& scene) {
  std::map<Object*, Light*> brightest;
  std::map<Object*, bool> marked;
  scene.forEachObject([&](Object& o) {
    Light* light = o.getComponent<Light>();
    if (!light) return;
    Object* room = &o;
    while (room->parent()) room = room->parent();
    marked[room] = marked[room] || light->castShadows;
    Light*& best = brightest[room];
    if (!best || light->intensity > best->intensity) best = light;
  });
  for (auto& [room, light] : brightest)
    if (!marked[room]) light->castShadows = true;
}

// A small caster in the key light's reach, like a lid or a lever, to move by a
// millimetre each frame.
Object* casterNear(const Scene& scene, const Light& key) {
  Object* found = nullptr;
  float best = key.range;
  scene.forEachObject([&](Object& o) {
    const auto* r = o.getComponent<MeshRenderer>();
    if (!r || !o.activeInHierarchy() || !r->castShadows) return;
    const Mat4 world = o.worldMatrix();
    if (std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))}) > 1.0f)
      return;
    const float d = distance(o.worldPosition(), key.object().worldPosition());
    if (d >= best) return;
    best = d;
    found = &o;
  });
  return found;
}

// state.range(0): shadows (0 off, 1 on); range(1): a caster moves every frame.
void BM_MainSceneFrame(benchmark::State& state) {
  desktop::DesktopGame* game = openGame();
  if (!game || !game->engine().loadScene("MainScene")) {
    state.SkipWithError("no window or no MainScene");
    return;
  }
  for (int i = 0; i < 120; ++i) game->step(kStep);
  Scene& scene = *game->engine().scene();
  markKeyLights(scene);
  if (state.range(0) == 0)
    scene.forEachObject([](Object& o) {
      if (Light* light = o.getComponent<Light>()) light->castShadows = false;
    });
  const Object* camera = &Camera::main(scene)->object();
  const Light* key = desktop::findKeyLight(scene, camera->worldPosition());
  Object* moving = state.range(1) == 1 && key ? casterNear(scene, *key) : nullptr;
  float nudge = 1e-3f;
  for (auto _ : state) {
    if (moving) moving->setLocalPosition(moving->localPosition() + Vec3(0, nudge, 0));
    nudge = -nudge;
    game->step(kStep);
    game->draw();
    game->present();
    glFinish();
  }
  state.SetLabel(key ? key->object().name() + (moving ? ", moving " + moving->name() : "") : "no key light");
}
BENCHMARK(BM_MainSceneFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
