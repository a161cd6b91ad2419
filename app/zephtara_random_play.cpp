// zephtara-random-play: plays the real game headless at random for a number
// of actions, checking after each what a player relies on; a failing play
// writes its actions as a scenario script that reproduces the failure.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/random_play/random_player.h"
#include "engine/core/engine_components.h"
#include "engine/headless/scenario_values.h"
#include "engine/scene/scene_library.h"
#include "game/flow/game_settings.h"
#include "game/game_components.h"

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
// Also the status for a store file that cannot be read, as that too is settled before the play
// begins.
constexpr int kBadUsage = 2;

constexpr const char* kUsage =
    "usage: zephtara-random-play [OPTIONS]\n"
    "  --seed N          the player's seed (default: a new one, printed)\n"
    "  --actions N       how many actions to play (default: 1000)\n"
    "  --start SCENE     the scene loaded at the start and after every restart (default: MainScene)\n"
    "  --store FILE      the store at the start: the store lines of a scenario script, or a saved game's\n"
    "                    preferences file (read from a copy); default: empty\n"
    "  --order ORDER     per-frame order: scene, reverse or shuffle:SEED (default: scene)\n"
    "  --ads MODE        simulated ads: offline, fill, no-fill or not-ready (default: fill)\n"
    "  --scenes DIR      the game's scenes (default: the source tree's scenes/)\n"
    "  --assets DIR      the game's assets (default: the source tree's assets/)\n"
    "  --failure FILE    where a failing play writes its script (default: random-play-SEED.scn)\n"
    "exit status: 0 the play passed, 1 an invariant broke or an action failed, 2 wrong command line\n";

// What the command line asks for, filled in by apply() one option at a time. The values set here
// are the defaults; seeded records that a seed was given, because the seed's own default of 1
// cannot show that.
struct Options {
  randomplay::PlaySetup setup;
  bool seeded = false;
  std::string storeFile;
  std::string scenesDir = ZEPH_DEFAULT_SCENES_DIR;
  std::string assetsDir = ZEPH_DEFAULT_ASSETS_DIR;
  std::string failureFile;
  bool help = false;
};

// The option's value applied; the message names what is wrong, empty when nothing is.
std::string apply(const std::string& name, const std::string& value, Options& o) {
  namespace headless = engine::headless;
  if (name == "--seed" || name == "--actions") {
    const auto n = headless::parseInteger(value);
    // Refusing negative numbers here is what keeps the cast to an unsigned seed from wrapping.
    // Zero is accepted: with --actions 0 the start scene is loaded and no action is played.
    if (!n || *n < 0) return name + " needs a whole number, found '" + value + "'";
    if (name == "--seed") {
      o.setup.seed = static_cast<std::uint64_t>(*n);
      o.seeded = true;
    } else {
      o.setup.actions = *n;
    }
    return "";
  }
  if (name == "--order") {
    const auto order = headless::parseOrder(value);
    if (!order) return "unknown order '" + value + "' (scene, reverse or shuffle:SEED)";
    o.setup.settings.order = order->order;
    o.setup.settings.orderSeed = order->seed;
    return "";
  }
  if (name == "--ads") {
    const auto mode = engine::parseAdMode(value);
    if (!mode) return "unknown ad mode '" + value + "' (offline, fill, no-fill or not-ready)";
    o.setup.settings.ads = *mode;
    return "";
  }
  if (name == "--start") o.setup.startScene = value;
  else if (name == "--store") o.storeFile = value;
  else if (name == "--scenes") o.scenesDir = value;
  else if (name == "--assets") o.assetsDir = value;
  else if (name == "--failure") o.failureFile = value;
  else return "unknown option " + name;
  return "";
}

// Accepts both "--seed=5" and "--seed 5", and returns the first error found, or an empty string.
// Help does not end the reading, so a wrong option after --help is still reported, and run() looks
// at the error before the help flag. An option given twice keeps its last value.
std::string readCommandLine(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg.rfind("--", 0) != 0) return "unexpected argument " + arg;
    const std::size_t eq = arg.find('=');
    // Without an equals sign eq is npos, and substr() returns the whole argument. The split is at
    // the first sign, so "--store=a=b" gives the value "a=b".
    const std::string name = arg.substr(0, eq);
    // This test must come before the next argument is read, because args[++i] would otherwise run
    // past the end.
    if (eq == std::string::npos && i + 1 >= args.size()) return name + " needs a value";
    // ++i also consumes the value, so the loop does not take it for an option. Whatever follows is
    // taken, even if it starts with two dashes.
    const std::string value = eq != std::string::npos ? arg.substr(eq + 1) : args[++i];
    if (value.empty()) return name + " needs a value";
    if (std::string error = apply(name, value, o); !error.empty()) return error;
  }
  return "";
}

void printReport(const randomplay::PlayReport& r) {
  std::printf("zephtara-random-play: %lld actions, %lld frames, %lld restarts\n", r.actions, r.frames, r.restarts);
  std::string kinds;
  // The separator is added before every entry but the first, giving for example "back 2, click
  // 31".
  for (const auto& [kind, count] : r.byKind) kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(count);
  std::printf("  actions: %s\n", kinds.c_str());
  std::string rooms;
  for (const int room : r.roomsReached) rooms += " " + std::to_string(room);
  // roomCount comes from the last camera the player saw, and stays 0 when none was found.
  std::printf("  rooms reached: %zu of %d:%s\n", r.roomsReached.size(), r.roomCount, rooms.c_str());
  std::string scenes;
  for (const std::string& scene : r.scenesReached) scenes += " " + scene;
  std::printf("  scenes:%s\n", scenes.c_str());
}

int run(int argc, char** argv) {
  Options o;
  if (const std::string error = readCommandLine({argv + 1, argv + argc}, o); !error.empty()) {
    std::cerr << "zephtara-random-play: " << error << "\n" << kUsage;
    return kBadUsage;
  }
  if (o.help) {
    std::cout << kUsage;
    return kPassed;
  }
  // The remainder keeps a drawn seed below 1000000000, so it has at most nine digits on the
  // command line and in the default file name.
  if (!o.seeded) o.setup.seed = std::random_device{}() % 1000000000u;
  std::printf("zephtara-random-play: seed %llu\n", static_cast<unsigned long long>(o.setup.seed));
  // Flushed before the play starts, so the seed is already out if the process ends abruptly, even
  // when stdout is a buffered pipe.
  std::fflush(stdout);
  if (!o.storeFile.empty()) {
    std::string error;
    const auto store = randomplay::readStoreFile(o.storeFile, error);
    if (!store) {
      std::cerr << "zephtara-random-play: " << error << "\n";
      return kBadUsage;
    }
    o.setup.store = *store;
  }

  engine::registerEngineComponents();
  game::registerGameComponents();
  std::vector<std::string> problems;
  const game::GameSettings settings = game::loadGameSettings(ZEPH_DEFAULT_SETTINGS_FILE, problems);
  for (const std::string& problem : problems) std::cerr << "zephtara-random-play: " << problem << "\n";
  // The settings are captured by value, so each engine prepared later gets the same ones without
  // relying on this scope.
  o.setup.settings.prepareEngine = [settings](engine::Engine& engine) { game::useGameSettings(engine, settings); };
  o.setup.settings.echoLog = false;
  o.setup.settings.assetsDir = o.assetsDir;
  // The player keeps a reference to the library, so the library is declared first and outlives it.
  engine::SceneLibrary library(engine::SceneLibraryOptions{o.scenesDir, o.assetsDir});
  game::addGameSceneRules(library);

  // Copied now because the setup is moved into the player on the next line, while the seed is
  // still needed for the name of the failure file.
  const unsigned long long seed = o.setup.seed;
  randomplay::RandomPlayer player(library, std::move(o.setup));
  const randomplay::PlayReport report = player.play();
  printReport(report);
  if (report.passed()) return kPassed;

  const std::string file = o.failureFile.empty() ? "random-play-" + std::to_string(seed) + ".scn" : o.failureFile;
  // An existing file of that name is replaced, and binary mode writes the script's line ends
  // unchanged.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << report.script;
  const std::string why = report.broken ? report.broken->what : "an action failed: " + report.failedCommand;
  std::printf("FAILED after %lld actions: %s\n", report.actions, why.c_str());
  // The flush forces buffered text out before success is claimed. A stream that could not be
  // opened is already in a failed state, so this one test covers that case too.
  if (out.flush()) std::printf("  the actions are in %s; zephtara-run %s reproduces it\n", file.c_str(), file.c_str());
  else std::fprintf(stderr, "zephtara-random-play: cannot write %s\n", file.c_str());
  return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zephtara-random-play: internal error: " << e.what() << "\n";
    return kFailed;
  }
}
