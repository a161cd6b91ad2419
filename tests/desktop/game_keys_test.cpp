// The keyboard in the real game scene, in a window: each key presses the
// on-screen button the game names for it, and only while the player could
// press that button by hand.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/desktop/desktop_game.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/map_room_controller.h"
#include "game/navigation/navigation_shortcuts.h"
#include "game/ui/settei_controller.h"

using namespace engine;
using namespace engine::desktop;

namespace {

constexpr int kElevatorRoom = 13;

template <class T>
T& only(Scene& scene) {
  T* found = nullptr;
  scene.forEachObject([&](Object& o) {
    if (!found) found = o.getComponent<T>();
  });
  EXPECT_NE(found, nullptr);
  return *found;
}

class GameKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerEngineComponents();
    game::registerGameComponents();
    DesktopGameSetup setup;
    setup.options.windowed = WindowSize{270, 480};
    setup.prefs = std::make_unique<MemoryPreferenceStore>();
    const std::string source = ZEPH_SOURCE_DIR;
    auto library = std::make_unique<SceneLibrary>(SceneLibraryOptions{source + "/scenes", source + "/assets"});
    game::addGameSceneRules(*library);
    setup.scenes = std::move(library);
    setup.firstScene = "MainScene";
    setup.shortcuts = std::make_shared<game::NavigationShortcuts>();
    std::string error;
    shared = DesktopGame::create(std::move(setup), error).release();
    if (!shared) openError = error;
  }

  void SetUp() override {
    ASSERT_TRUE(shared) << openError;
    game = shared;
    game->engine().log().setEcho(false);
    startIn(0);
  }

  // A fresh game scene in room, at its first viewpoint, settled.
  void startIn(int room) {
    PreferenceStore& prefs = game->engine().prefs();
    prefs.deleteAll();
    prefs.setInt("Key_Now_roomNum", room);
    ASSERT_TRUE(game->engine().loadScene("MainScene"));
    frames(3);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game->step();
  }
  // The key goes down, then the game runs until any glide it started has ended.
  void press(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
    frames(40);
  }

  Scene& scene() { return *game->engine().scene(); }
  game::MainCameraController& camera() { return only<game::MainCameraController>(scene()); }

  static inline DesktopGame* shared = nullptr;
  static inline std::string openError;
  DesktopGame* game = nullptr;
};

TEST_F(GameKeysTest, ArrowsTurnAtAViewpointAndBackspaceDoesNothingThere) {
  press(SDLK_RIGHT);
  EXPECT_EQ(camera().cameraPosNum, 1);
  EXPECT_EQ(game->engine().prefs().getInt("Key_Now_cameraPosNum"), 1);
  press(SDLK_LEFT);
  EXPECT_EQ(camera().cameraPosNum, 0);
  press(SDLK_BACKSPACE);
  press(SDLK_DOWN);
  press(SDLK_ESCAPE);
  EXPECT_EQ(camera().cameraPosNum, 0);
  EXPECT_EQ(camera().cameraZoom, "OFF");
  EXPECT_FALSE(game->quitting());
}

// In a close-up only the back button shows: the arrows do nothing, and
// Backspace, Down and Escape each leave it.
TEST_F(GameKeysTest, BackspaceDownAndEscapeLeaveACloseUp) {
  for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_DOWN, SDLK_ESCAPE}) {
    camera().zoomOnto(*camera().RoomObjs.front(), Vec3(0.0f, 1.0f, -3.0f), Vec3(0.0f));
    frames(40);
    ASSERT_EQ(camera().cameraZoom, "ON");
    press(SDLK_LEFT);
    EXPECT_EQ(camera().cameraZoom, "ON");
    EXPECT_EQ(camera().cameraPosNum, 0);
    press(key);
    EXPECT_EQ(camera().cameraZoom, "OFF") << SDL_GetKeyName(key);
  }
}

// Escape closes the panel on top; the arrows do not turn the room behind it.
TEST_F(GameKeysTest, EscapeClosesTheOpenPanelAndTheArrowsDoNotReachBehindIt) {
  game::SetteiController& settings = only<game::SetteiController>(scene());
  settings.OnClickButton_SetteiON();
  frames(2);
  ASSERT_TRUE(settings.Panel_SetteiObj->activeInHierarchy());
  press(SDLK_RIGHT);
  EXPECT_EQ(camera().cameraPosNum, 0);
  press(SDLK_ESCAPE);
  EXPECT_FALSE(settings.Panel_SetteiObj->activeInHierarchy());

  game::MapRoomController& map = only<game::MapRoomController>(scene());
  map.OnClickButton_MapON();
  frames(2);
  ASSERT_EQ(map.MapOnOff, "ON");
  press(SDLK_ESCAPE);
  EXPECT_EQ(map.MapOnOff, "OFF");
  EXPECT_EQ(camera().cameraPosNum, 0);
}

// In the elevator only its turn button shows, and either arrow presses it.
TEST_F(GameKeysTest, InTheElevatorTheArrowsTurnWithItsOwnButton) {
  startIn(kElevatorRoom);
  ASSERT_EQ(camera().roomNum, kElevatorRoom);
  press(SDLK_LEFT);
  EXPECT_EQ(camera().cameraPosNum, 1);
  press(SDLK_RIGHT);
  EXPECT_EQ(camera().cameraPosNum, 0);
  press(SDLK_BACKSPACE);
  EXPECT_EQ(camera().cameraPosNum, 0);
}

}  // namespace
