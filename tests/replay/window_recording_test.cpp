// A session played in a real window with the mouse and the keys, from the
// title into the game: its recording replays headless under every update
// order and ends in the same store; F12 writes the session so far as a
// report that replays too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/box_collider.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/desktop/desktop_game.h"
#include "engine/headless/scenario_runner.h"
#include "engine/headless/scenario_values.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/game_settings.h"
#include "game/game_components.h"
#include "game/navigation/navigation_shortcuts.h"
#include "tests/desktop/sdl_input.h"

using namespace engine;
using namespace engine::desktop;

namespace {

const std::string kSource = ZEPH_SOURCE_DIR;

std::unique_ptr<SceneLibrary> gameScenes() {
  auto library = std::make_unique<SceneLibrary>(SceneLibraryOptions{kSource + "/scenes", kSource + "/assets"});
  game::addGameSceneRules(*library);
  return library;
}

void prepare(Engine& engine) {
  std::vector<std::string> problems;
  game::useGameSettings(engine, game::loadGameSettings(kSource + "/config/settings.yaml", problems));
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEngineComponents();
    game::registerGameComponents();
    reportDir = std::filesystem::path(::testing::TempDir()) / "zephtara-reports";
    std::filesystem::remove_all(reportDir);
    DesktopGameSetup setup;
    setup.options.windowed = WindowSize{270, 480};
    setup.prefs = std::make_unique<MemoryPreferenceStore>();
    setup.scenes = gameScenes();
    setup.firstScene = "OpeningScene";
    setup.shortcuts = std::make_shared<game::NavigationShortcuts>();
    setup.prepareEngine = prepare;
    setup.reportDir = reportDir.string();
    std::string error;
    // The window stays open until the process ends: closing it unloads Mesa's
    // driver, whose own caches the leak checker could then no longer name.
    game = DesktopGame::create(std::move(setup), error).release();
    ASSERT_TRUE(game) << error;
    game->engine().log().setEcho(false);
  }

  // Drawn frames at a display's rate for a while, the game stepping at its own.
  void play(double seconds, double hertz = 60.0) {
    for (double end = now + seconds; now < end;) {
      now += 1.0 / hertz;
      game->frame(now);
    }
  }

  Scene& scene() { return *game->engine().scene(); }

  void mouse(Uint32 type, Vec2 canvas) { desktoptest::pushMouse(game->window(), type, canvas); }

  // The finger goes down, stays a few frames and lifts.
  void click(Vec2 canvas) {
    mouse(SDL_MOUSEBUTTONDOWN, canvas);
    play(0.05);
    mouse(SDL_MOUSEBUTTONUP, canvas);
  }
  void clickButton(const std::string& path) {
    const Object* button = scene().findByPath(path);
    ASSERT_NE(button, nullptr) << path;
    click(button->getComponent<UiRect>()->canvasPosition());
  }
  void clickObject(const std::string& path) {
    const Object* object = scene().findByPath(path);
    ASSERT_NE(object, nullptr) << path;
    const auto* collider = object->getComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr) << path;
    const auto at = projectToCanvas(scene(), Vec3(object->worldMatrix() * Vec4(collider->center, 1.0f)));
    ASSERT_TRUE(at) << path;
    click(*at);
  }
  void key(SDL_Keycode code) { desktoptest::pushKey(code); }

  // The script replayed headless in every update order; the failures, if any.
  std::string replayEverywhere(const std::string& script) {
    std::string failures;
    for (const char* order : {"scene", "reverse", "shuffle:7", "shuffle:4242"}) {
      auto library = gameScenes();
      headless::ScenarioSettings settings;
      const auto choice = headless::parseOrder(order);
      settings.order = choice->order;
      settings.orderSeed = choice->seed;
      settings.echoLog = false;
      settings.assetsDir = kSource + "/assets";
      settings.prepareEngine = prepare;
      std::ostringstream out;
      std::ostringstream err;
      headless::ScenarioRunner runner(*library, settings, out, err);
      if (!runner.runSources({{"recording", script}})) failures += std::string(order) + ": " + err.str();
    }
    return failures;
  }

  static inline DesktopGame* game = nullptr;  // reachable to the end, see SetUp
  std::filesystem::path reportDir;
  double now = 0.0;
};

TEST_F(WindowRecordingTest, ASessionWithMouseAndKeysReplaysHeadlessInEveryOrder) {
  play(1.0);
  clickButton("/Canvas/Menu/Button_ToStart");
  play(1.0);
  ASSERT_EQ(scene().name(), "MainScene");
  // Two turns right, one by the key and one by the button, on a fast display.
  key(SDLK_RIGHT);
  play(0.6, 144.0);
  clickButton("/Canvas/ButtonR");
  play(0.6, 144.0);
  // The key by the loose stone: a close look, then taken; the enlarged view closed.
  clickObject("/Room_A/Objects/Key_A");
  play(0.6, 30.0);
  clickObject("/Room_A/Objects/Key_A");
  play(0.6);
  clickButton("/Canvas/ButtonClose");
  play(1.0);
  key(SDLK_BACKSPACE);
  play(0.6);
  clickButton("/Canvas/ButtonR");
  // A stall of half a second: five steps run, the rest is dropped.
  now += 0.5;
  play(0.6);
  EXPECT_GT(game->clock().droppedSteps(), 0);
  // The door: a close look, then the key used on it, then through it.
  clickObject("/Doors/Door_A_A1");
  play(0.6);
  clickObject("/Doors/Door_A_A1");
  play(4.5, 75.0);
  clickObject("/Doors/Door_A_A1");
  play(1.0);
  key(SDLK_ESCAPE);
  play(0.2);

  const PreferenceStore& store = game->engine().prefs();
  ASSERT_EQ(store.getString("Key_Open_Door"), "Door_A_A1");
  ASSERT_EQ(store.getString("Key_Delete_Item"), "Key_A");
  ASSERT_EQ(store.getInt("Key_Now_roomNum"), 1);

  const std::string recording = game->recording();
  EXPECT_NE(recording.find("click /Canvas/ButtonR\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nback\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("expect store Key_Open_Door \"Door_A_A1\"\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("expect store Key_Now_roomNum 1\n"), std::string::npos) << recording;
  EXPECT_EQ(replayEverywhere(recording), "") << recording;

  // F12: the session so far into the report folder, named in the log.
  key(SDLK_F12);
  play(0.1);
  std::vector<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(reportDir)) reports.push_back(entry.path());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].extension(), ".scn");
  bool logged = false;
  for (const LogLine& line : game->engine().log().lines())
    logged = logged || line.text == "session written to " + reports[0].string();
  EXPECT_TRUE(logged);
  EXPECT_EQ(replayEverywhere(readFile(reports[0])), "");
}

}  // namespace
