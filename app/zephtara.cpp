// zephtara: the game in a window. The mouse is the finger.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/engine_components.h"
#include "engine/desktop/demo_tap_counter.h"
#include "engine/desktop/desktop_game.h"
#include "engine/desktop/desktop_options.h"
#include "engine/desktop/game_view.h"
#include "engine/desktop/scenario_player.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/flow/game_settings.h"
#include "game/game_components.h"
#include "game/navigation/navigation_shortcuts.h"

namespace {

namespace fs = std::filesystem;
using EnginePreparer = std::function<void(engine::Engine&)>;

// The folder holding assets/ and scenes/: installed next to the
// program's prefix, or the source tree of a build.
std::string gameDataDir() {
  // SDL may return null here, in which case the build's folder is used. The string belongs to the
  // caller and is freed once the path has been built from it.
  if (char* base = SDL_GetBasePath()) {
    const fs::path installed = fs::path(base) / ".." / ZEPH_INSTALLED_DATA_DIR;
    SDL_free(base);
    // With an error_code the test returns false for a folder that is missing or cannot be read,
    // where the plain overload could throw.
    std::error_code ec;
    // The path contains "..", which weakly_canonical() resolves before the folder is handed on.
    if (fs::is_directory(installed / "assets", ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return ZEPH_BUILD_DATA_DIR;
}

// The demo room's folder: installed with the data, or in the source tree.
std::string demoScenesDir(const std::string& dataDir) {
  const fs::path installed = fs::path(dataDir) / engine::desktop::kInstalledDemoDir;
  std::error_code ec;
  if (fs::is_directory(installed, ec)) return installed.string();
  return (fs::path(dataDir) / engine::desktop::kSourceDemoDir).string();
}

// The game's own scenes; the demo room when it is asked for or the data holds no title scene.
void chooseScenes(engine::desktop::DesktopGameSetup& setup, const std::string& dataDir, bool demo,
                  const std::string& firstScene = "OpeningScene") {
  const fs::path scenes = fs::path(dataDir) / "scenes";
  std::error_code ec;
  // One file decides for the whole folder: without OpeningScene.yaml the demo's scenes are used,
  // and firstScene is ignored in favour of the demo's scene name.
  const bool gameScenes = !demo && fs::is_regular_file(scenes / "OpeningScene.yaml", ec);
  const std::string scenesDir = gameScenes ? scenes.string() : demoScenesDir(dataDir);
  auto library = std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{scenesDir, dataDir + "/assets"});
  game::addGameSceneRules(*library);
  setup.scenes = std::move(library);
  setup.firstScene = gameScenes ? firstScene : std::string(engine::desktop::kDemoSceneName);
}

// Messages go to stderr whether or not a store comes back. The result can be null, which main()
// turns into an error.
std::unique_ptr<engine::SqlitePreferenceStore> openStore(const std::string& dataDir) {
  std::vector<std::string> messages;
  auto store = engine::SqlitePreferenceStore::open(engine::preferencesPath(dataDir), messages);
  for (const std::string& message : messages) std::fprintf(stderr, "zephtara: %s\n", message.c_str());
  return store;
}

// Hands the status back so that a caller can report and leave in one return statement.
int fail(const std::string& message, int status) {
  std::fprintf(stderr, "zephtara: %s\n", message.c_str());
  return status;
}

// Scenes from another folder (a test fixture's), with the assets given, else
// its assets/ when it has them, else the game's.
std::string useScenesDir(engine::desktop::DesktopGameSetup& setup, const engine::desktop::DesktopOptions& options,
                         const std::string& dataDir) {
  const std::string& scenesDir = options.scenesDir;
  std::error_code ec;
  const fs::path own = fs::path(scenesDir) / "assets";
  std::string assetsDir = options.assetsDir;
  if (assetsDir.empty()) assetsDir = fs::is_directory(own, ec) ? own.string() : dataDir + "/assets";
  auto library = std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{scenesDir, assetsDir});
  game::addGameSceneRules(*library);
  // Replaces the library that chooseScenes() set up but leaves setup.firstScene alone. The assets
  // folder is returned because playScript() must give the scenario settings the same one.
  setup.scenes = std::move(library);
  return assetsDir;
}

// A scenario in the window, on a store of its own: in memory unless --data-dir
// names one, so that a script never touches the player's saved game.
int playScript(const engine::desktop::DesktopOptions& options, const EnginePreparer& prepareEngine) {
  engine::desktop::DesktopGameSetup setup;
  const std::string dataDir = gameDataDir();
  chooseScenes(setup, dataDir, options.demo);
  const std::string assetsDir = options.scenesDir.empty() ? dataDir + "/assets" : useScenesDir(setup, options, dataDir);
  // Declared before the view, which is given a reference to it, so the log is destroyed after the
  // view.
  engine::Log viewLog;
  std::string error;
  auto view = engine::desktop::GameView::open("Zephtara (scenario)", options.windowed, viewLog, error);
  if (!view) return fail(error, 1);
  view->setShadows(options.shadows);
  engine::desktop::ScenarioPlay play;
  play.files = {options.script};
  play.settings.ads = options.ads;
  play.settings.assetsDir = assetsDir;
  play.settings.prepareEngine = prepareEngine;
  if (!options.dataDir.empty()) {
    const std::string path = engine::preferencesPath(options.dataDir);
    // The path is captured by value, because the function is called after this block, and the
    // local string with it, has ended.
    play.openStore = [path](std::vector<std::string>& messages) -> std::unique_ptr<engine::PreferenceStore> {
      return engine::SqlitePreferenceStore::open(path, messages);
    };
  }
  return engine::desktop::playScenarios(*view, *setup.scenes, std::move(play), std::cout, std::cerr) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so that time measured from setup.started includes option parsing
  // and the loading of settings.
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = engine::desktop::parseOptions(args);
  const std::string usage = engine::desktop::usageText("zephtara");
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "zephtara: %s\n%s\n", parsed.error.c_str(), usage.c_str());
    return 2;
  }
  const engine::desktop::DesktopOptions& options = parsed.options;
  if (options.help) {
    std::printf("%s\n", usage.c_str());
    return 0;
  }
  if (options.version) {
    std::printf("zephtara %s\n", ZEPH_VERSION);
    return 0;
  }
  // The component types are registered before any scene is loaded, on the script path as well as
  // the normal one.
  engine::registerEngineComponents();
  game::registerGameComponents();
  engine::desktop::registerDemoComponents();
  std::vector<std::string> problems;
  const game::GameSettings settings =
      game::loadGameSettings(fs::path(gameDataDir()) / "config" / "settings.yaml", problems);
  // Problems in the settings file are printed but do not stop the program; it carries on with the
  // settings that were returned.
  for (const std::string& problem : problems) std::fprintf(stderr, "zephtara: %s\n", problem.c_str());
  // Captures a copy of the settings, so the function does not depend on this local variable when
  // it is called later.
  const EnginePreparer prepareEngine = [settings](engine::Engine& engine) { game::useGameSettings(engine, settings); };
  // Leaves before the store below is opened, so a script run does not open the player's saved game
  // through this path.
  if (!options.script.empty()) return playScript(options, prepareEngine);

  engine::desktop::DesktopGameSetup setup;
  setup.started = started;
  setup.options = options;
  const std::string saveDir = options.dataDir.empty() ? engine::defaultDataDir() : options.dataDir;
  auto store = openStore(saveDir);
  if (!store) return fail("cannot open the saved data", 1);
  // Ownership moves into setup and from there into the game, but the store object itself stays
  // where it is. The reference is kept because the store's log can be set only after the game,
  // which owns that log, exists.
  engine::SqlitePreferenceStore& storeRef = *store;
  setup.prefs = std::move(store);
  chooseScenes(setup, gameDataDir(), options.demo, options.scene.empty() ? "OpeningScene" : options.scene);
  setup.shortcuts = std::make_shared<game::NavigationShortcuts>();
  setup.prepareEngine = prepareEngine;
  setup.reportDir = saveDir;

  std::string error;
  auto game = engine::desktop::DesktopGame::create(std::move(setup), error);
  if (!game) return fail(error, 1);
  // Reached only when the game was created, since the store would otherwise be gone along with the
  // failed setup.
  storeRef.setLog(&game->engine().log());
  return game->run();
}
