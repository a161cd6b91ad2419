// zephtara-run: plays scenario scripts against the game's scenes without a
// window, and checks scene files.

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_components.h"
#include "engine/headless/scenario_runner.h"
#include "engine/headless/scenario_values.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"

namespace {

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

struct Options {
  std::optional<std::string> dataDir;
  std::string scenesDir = ZEPH_DEFAULT_SCENES_DIR;
  std::string assetsDir = ZEPH_DEFAULT_ASSETS_DIR;
  engine::headless::ScenarioSettings settings;
  bool check = false;
  bool help = false;
  std::vector<std::string> files;
};

// Reads the command line; the message names what is wrong, empty when nothing is.
class OptionReader {
 public:
  OptionReader(int argc, char** argv) : args_(argv + 1, argv + argc) {}

  std::string read(Options& options) {
    for (index_ = 0; index_ < args_.size(); ++index_) {
      std::string arg = args_[index_];
      if (arg.size() < 2 || arg.substr(0, 2) != "--") {
        options.files.push_back(arg);
        continue;
      }
      inlineValue_.reset();
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue_ = arg.substr(eq + 1);
        arg.resize(eq);
      }
      if (std::string error = readOption(arg, options); !error.empty()) return error;
    }
    return finalCheck(options);
  }

 private:
  std::string readOption(const std::string& name, Options& o) {
    if (name == "--help") return flag(name, o.help);
    if (name == "--quiet") {
      bool quiet = false;
      std::string error = flag(name, quiet);
      if (quiet) o.settings.echoLog = false;
      return error;
    }
    if (name == "--check") return flag(name, o.check);
    std::string value;
    if (name != "--data-dir" && name != "--scenes" && name != "--assets" && name != "--order" && name != "--ads" &&
        name != "--step")
      return "unknown option " + name;
    if (!takeValue(value)) return name + " needs a value";
    if (name == "--data-dir") o.dataDir = value;
    if (name == "--scenes") o.scenesDir = value;
    if (name == "--assets") o.assetsDir = value;
    if (name == "--order") return readOrder(value, o);
    if (name == "--ads") return readAds(value, o);
    if (name == "--step") return readStep(value, o);
    return "";
  }

  std::string flag(const std::string& name, bool& target) {
    if (inlineValue_) return name + " takes no value";
    target = true;
    return "";
  }

  bool takeValue(std::string& value) {
    if (inlineValue_) {
      value = *inlineValue_;
      return !value.empty();
    }
    if (index_ + 1 >= args_.size()) return false;
    value = args_[++index_];
    return true;
  }

  static std::string readOrder(const std::string& value, Options& o) {
    const auto choice = engine::headless::parseOrder(value);
    if (!choice) return "unknown order '" + value + "' (scene, reverse or shuffle:SEED)";
    o.settings.order = choice->order;
    o.settings.orderSeed = choice->seed;
    return "";
  }

  static std::string readAds(const std::string& value, Options& o) {
    const auto mode = engine::parseAdMode(value);
    if (!mode) return "unknown ad mode '" + value + "' (offline, fill, no-fill or not-ready)";
    o.settings.ads = *mode;
    return "";
  }

  static std::string readStep(const std::string& value, Options& o) {
    const auto step = engine::headless::parseNumber(value);
    if (!step || *step <= 0.0 || *step > 1.0)
      return "--step needs seconds per frame above 0 and at most 1, found '" + value + "'";
    o.settings.step = static_cast<float>(*step);
    return "";
  }

  static std::string finalCheck(const Options& o) {
    if (o.help || !o.files.empty()) return "";
    return o.check ? "--check needs scene files" : "no script given";
  }

  std::vector<std::string> args_;
  std::size_t index_ = 0;
  std::optional<std::string> inlineValue_;
};

engine::SceneLibrary makeLibrary(const Options& o) {
  engine::SceneLibrary library(engine::SceneLibraryOptions{o.scenesDir, o.assetsDir});
  game::addGameSceneRules(library);
  return library;
}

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
  if (const std::string error = OptionReader(argc, argv).read(options); !error.empty()) {
    std::cerr << "zephtara-run: " << error << "\n" << kShortUsage;
    return kBadUsage;
  }
  if (options.help) {
    std::cout << kHelp;
    return kPassed;
  }
  options.settings.assetsDir = options.assetsDir;
  engine::registerEngineComponents();
  game::registerGameComponents();
  return options.check ? checkScenes(options) : runScripts(options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zephtara-run: internal error: " << e.what() << "\n";
    return kFailed;
  }
}
