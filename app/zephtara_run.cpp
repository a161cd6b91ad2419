// zephtara-run: plays scenario scripts against the game's scenes without a
// window, and checks scene files.

#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_components.h"
#include "engine/headless/scenario_runner.h"
#include "engine/headless/scenario_values.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/flow/game_settings.h"
#include "game/game_components.h"

namespace {

// Turns a command line into an Options value and acts on it. main wraps run, which parses first,
// answers a usage error or --help at once, and otherwise registers the components and loads the
// game settings before it either checks scene files or plays scripts. Both paths read the same
// Options and build their scene library through one helper, and their result becomes the process
// exit status.
constexpr std::string_view kShortUsage =
    "usage: zephtara-run [OPTIONS] SCRIPT... | zephtara-run [--scenes DIR] [--assets DIR] --check FILE... "
    "(--help for more)\n";

constexpr std::string_view kHelp =
    "usage: zephtara-run [OPTIONS] SCRIPT...         plays scenario scripts, each in a fresh engine\n"
    "       zephtara-run [--scenes DIR] [--assets DIR] --check FILE...   checks scene files\n"
    "options:\n"
    "  --data-dir DIR    keep the store in DIR (shared by the scripts); default: in memory, fresh per script\n"
    "  --scenes DIR      where the scene files are (default: the source tree's scenes/)\n"
    "  --assets DIR      where pictures and sounds are (default: the source tree's assets/)\n"
    "  --order ORDER     per-frame order: scene, reverse or shuffle:SEED (default: scene)\n"
    "  --ads MODE        simulated ads: offline, fill, no-fill or not-ready (default: fill)\n"
    "  --step SECONDS    fixed frame time (default: 1/60)\n"
    "  --quiet           do not echo engine log lines\n"
    "exit status: 0 all passed, 1 a script or a scene failed, 2 wrong command line\n";

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Everything the command line can set. The two folders start from paths fixed at build time, and
// settings is handed to the scenario runner as it stands once run has completed it.
struct Options {
  std::optional<std::string> dataDir;
  std::string scenesDir = ZEPH_DEFAULT_SCENES_DIR;
  std::string assetsDir = ZEPH_DEFAULT_ASSETS_DIR;
  engine::headless::ScenarioSettings settings;
  bool check = false;
  bool help = false;
  std::vector<std::string> files;
};

// Like the other value readers, returns an empty string on success and a message otherwise, and
// changes the options only when the value was understood.
std::string readOrder(const std::string& value, Options& o) {
  const auto choice = engine::headless::parseOrder(value);
  if (!choice) return "unknown order '" + value + "' (scene, reverse or shuffle:SEED)";
  o.settings.order = choice->order;
  o.settings.orderSeed = choice->seed;
  return "";
}

std::string readAds(const std::string& value, Options& o) {
  const auto mode = engine::parseAdMode(value);
  if (!mode) return "unknown ad mode '" + value + "' (offline, fill, no-fill or not-ready)";
  o.settings.ads = *mode;
  return "";
}

std::string readStep(const std::string& value, Options& o) {
  const auto step = engine::headless::parseNumber(value);
  // The range test is reached only when a number was parsed: 0.02 and 1 pass, while 0 and 1.5 are
  // refused.
  if (!step || *step <= 0.0 || *step > 1.0)
    return "--step needs seconds per frame above 0 and at most 1, found '" + value + "'";
  o.settings.step = static_cast<float>(*step);
  return "";
}

using FlagOption = void (*)(Options&);
using ValueOption = std::string (*)(const std::string& value, Options&);

// Options that stand alone. Lambdas without captures convert to plain function pointers, so a new
// flag needs only a row here.
const std::map<std::string, FlagOption, std::less<>> kFlags = {
    {"--help", [](Options& o) { o.help = true; }},
    {"--quiet", [](Options& o) { o.settings.echoLog = false; }},
    {"--check", [](Options& o) { o.check = true; }},
};

// Options that need a value. A reader never sees an empty one, because readCommandLine refuses it
// first.
const std::map<std::string, ValueOption, std::less<>> kValueOptions = {
    {"--data-dir",
     [](const std::string& v, Options& o) {
       o.dataDir = v;
       return std::string();
     }},
    {"--scenes",
     [](const std::string& v, Options& o) {
       o.scenesDir = v;
       return std::string();
     }},
    {"--assets",
     [](const std::string& v, Options& o) {
       o.assetsDir = v;
       return std::string();
     }},
    {"--order", readOrder},
    {"--ads", readAds},
    {"--step", readStep},
};

// Reads the command line ("--name value" or "--name=value"); the message names
// what is wrong, empty when nothing is.
std::string readCommandLine(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as file names; anything longer that starts with a
    // dash must be a known option.
    if (arg.size() < 2 || arg.front() != '-') {
      o.files.push_back(arg);
      continue;
    }
    // Only the first equals sign splits: "--step=0.5" has it at index 6, giving the name "--step"
    // and the value "0.5", while "--data-dir=a=b" keeps "a=b" as its value. Without one, eq is
    // npos and substr takes the whole argument.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    if (const auto flag = kFlags.find(name); flag != kFlags.end()) {
      if (eq != std::string::npos) return name + " takes no value";
      flag->second(o);
      continue;
    }
    const auto option = kValueOptions.find(name);
    if (option == kValueOptions.end()) return "unknown option " + name;
    const bool inlineValue = eq != std::string::npos;
    if (!inlineValue && i + 1 >= args.size()) return name + " needs a value";
    // Advancing i consumes the next argument, so it is not read again as a file or option. It is
    // taken whatever it looks like: "--order --quiet" passes "--quiet" to readOrder, which has to
    // judge it.
    const std::string value = inlineValue ? arg.substr(eq + 1) : args[++i];
    if (value.empty()) return name + " needs a value";
    // The first error ends the reading. A repeated option overwrites its earlier value, whereas
    // files add up in the order given.
    if (std::string error = option->second(value, o); !error.empty()) return error;
  }
  // Tested after the loop, so --help excuses missing files but not a wrong option elsewhere on the
  // line.
  if (o.help || !o.files.empty()) return "";
  return o.check ? "--check needs scene files" : "no script given";
}

engine::SceneLibrary makeLibrary(const Options& o) {
  engine::SceneLibrary library(engine::SceneLibraryOptions{o.scenesDir, o.assetsDir});
  game::addGameSceneRules(library);
  return library;
}

// Uses only the files, the two folders and the echo setting; the store, order, ads and step
// options play no part in a check. One engine and one library serve all the files, and a single
// problem is enough for a failing status.
int checkScenes(const Options& o) {
  const engine::SceneLibrary library = makeLibrary(o);
  engine::headless::HeadlessServices parts = engine::headless::makeServices();
  engine::Engine engine(std::move(parts.services));
  engine.log().setEcho(o.settings.echoLog);
  const std::vector<engine::SceneProblem> problems = engine::checkSceneFiles(o.files, library, engine);
  if (problems.empty()) {
    std::cout << o.files.size() << (o.files.size() == 1 ? " file OK\n" : " files OK\n");
    return kPassed;
  }
  for (const engine::SceneProblem& p : problems) std::cerr << engine::formatProblem(p) << "\n";
  std::cerr << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  return kFailed;
}

int runScripts(const Options& o) {
  engine::SceneLibrary library = makeLibrary(o);
  engine::headless::ScenarioRunner runner(library, o.settings, std::cout, std::cerr);
  if (o.dataDir) {
    // Worked out once and captured by value, since the runner calls the opener after this block
    // has ended.
    const std::string path = engine::preferencesPath(*o.dataDir);
    // The same file for every script, so that a later script sees what an earlier one flushed.
    runner.setStoreOpener([path](std::vector<std::string>& messages) -> std::unique_ptr<engine::PreferenceStore> {
      return engine::SqlitePreferenceStore::open(path, messages);
    });
  }
  return runner.runFiles(o.files) ? kPassed : kFailed;
}

int run(int argc, char** argv) {
  Options options;
  // The range starts past the program name; with nothing after it the list is empty and the answer
  // is "no script given".
  if (const std::string error = readCommandLine({argv + 1, argv + argc}, options); !error.empty()) {
    std::cerr << "zephtara-run: " << error << "\n" << kShortUsage;
    return kBadUsage;
  }
  if (options.help) {
    std::cout << kHelp;
    return kPassed;
  }
  // The runner's settings carry an assets folder of their own, so it is copied here to match the
  // one the scene library gets.
  options.settings.assetsDir = options.assetsDir;
  engine::registerEngineComponents();
  game::registerGameComponents();
  std::vector<std::string> problems;
  const game::GameSettings settings = game::loadGameSettings(ZEPH_DEFAULT_SETTINGS_FILE, problems);
  // Problems in the settings file are printed, but the run goes on with what was loaded and the
  // exit status is not affected.
  for (const std::string& problem : problems) std::cerr << "zephtara-run: " << problem << "\n";
  options.settings.prepareEngine = [settings](engine::Engine& engine) { game::useGameSettings(engine, settings); };
  return options.check ? checkScenes(options) : runScripts(options);
}

}  // namespace

// An exception that reaches this point ends with status 1, the same as a failed script, and not
// with the status for a wrong command line.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zephtara-run: internal error: " << e.what() << "\n";
    return kFailed;
  }
}
