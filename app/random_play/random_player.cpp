/*
 * Plays by writing each action as a script line and giving it to run(), which records it, parses
 * it and executes it on the headless session, in that order. play() draws lines from
 * chooseAction(), adds a short random pause after inputs, reopens the game when it quits and
 * passes the scene to checkInvariants(). moment_ tells that check how far the scene has come;
 * run() and note() keep it up to date. report_ collects the counts and the failure, which ends the
 * loop and lets fail() turn the recording into a script. readStoreFile() stands apart and turns a
 * file into a starting store.
 */
#include "app/random_play/random_player.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/scenario_values.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/picking.h"
#include "engine/ui/shortcut_buttons.h"
#include "game/navigation/main_camera_controller.h"

namespace randomplay {

namespace {

namespace headless = engine::headless;

constexpr std::string_view kGameScene = "MainScene";
constexpr std::string_view kCameraTag = "MainCameraController";
constexpr int kStartedFrames = 2;  // frames after a load before the scene has restored itself
constexpr long long kLongestWait = 120;
constexpr long long kLongestPause = 10;  // after an input

// How often each kind of action comes, out of their sum.
struct Weighted {
  std::string_view kind;
  int weight;
};
// The weights add up to 100, so each one reads as a percentage.
constexpr Weighted kActions[] = {{"tap-point", 20}, {"tap-pick", 30}, {"click", 30},
                                 {"back", 1},       {"frames", 18},   {"restart", 1}};
// While a full-screen ad is up the game cannot be reached: close it, or wait.
constexpr Weighted kActionsDuringAnAd[] = {{"ad-close", 1}, {"frames", 2}};

// Both edges count as inside, matching chooseAction(), whose random points include 0 and the full
// width and height.
bool onCanvas(engine::Vec2 p) {
  return p.x >= 0.0f && p.x <= engine::kCanvasWidth && p.y >= 0.0f && p.y <= engine::kCanvasHeight;
}

// The frames a line runs (frames N), 0 for any other line.
long long framesOf(const std::string& line) {
  constexpr std::string_view prefix = "frames ";
  if (line.rfind(prefix, 0) != 0) return 0;
  // "frames 12" gives 12. A count that cannot be parsed gives 0, so the line is then treated as an
  // ordinary command.
  return headless::parseInteger(line.substr(prefix.size())).value_or(0);
}

}  // namespace

// random_ is seeded from setup_, not from the moved parameter. This relies on setup_ being
// declared before random_ in the class, since members are initialised in that order.
RandomPlayer::RandomPlayer(engine::SceneSource& scenes, PlaySetup setup)
    : scenes_(scenes), setup_(std::move(setup)), random_(setup_.seed) {
  checker_ = std::make_unique<engine::Engine>(headless::makeServices().services);
  checker_->log().setEcho(false);
  // scratch_ is built on checker_, so checker_ must be created first. It is also declared first,
  // which means it is destroyed after the scene.
  scratch_ = std::make_unique<engine::Scene>(*checker_, "check");
  auto store = std::make_unique<engine::MemoryPreferenceStore>();
  // The values are copied and setup_.store stays intact, because the recorder below needs the same
  // starting values for its script.
  store->replaceAll(setup_.store);
  session_ = std::make_unique<headless::ScenarioSession>(scenes_, setup_.settings, std::move(store),
                                                         std::vector<std::string>{});
  recorder_ = std::make_unique<headless::ScenarioRecorder>(
      headless::RecordingStart{engine::Platform::Android, setup_.settings.ads, setup_.store, ""});
  // The session already has its order from the settings, so this line is recorded but not run; a
  // replay needs it to update in the same order. A shuffle with seed 7 becomes "order shuffle:7".
  // Scene order gets no line.
  if (setup_.settings.order != engine::UpdateOrder::Scene) {
    const std::string order = setup_.settings.order == engine::UpdateOrder::Reverse
                                  ? "reverse"
                                  : "shuffle:" + std::to_string(setup_.settings.orderSeed);
    recorder_->command("order " + order);
  }
}

RandomPlayer::~RandomPlayer() = default;

// Both bounds can be drawn, and least must not exceed most, so callers that index a list first
// make sure it is not empty.
long long RandomPlayer::randomIn(long long least, long long most) {
  return std::uniform_int_distribution<long long>(least, most)(random_);
}

PlayReport RandomPlayer::play() {
  startScene();
  while (report_.passed() && report_.actions < setup_.actions) {
    const std::string line = chooseAction();
    ++report_.actions;
    // The key is the first word. A line without a space, such as "back", makes find() return npos,
    // and substr() then takes the whole line.
    ++report_.byKind[line.substr(0, line.find(' '))];
    if (line == "restart") {
      restart();
    } else if (run(line) && framesOf(line) == 0) {
      const long long pause = randomIn(0, kLongestPause);
      if (pause > 0) run("frames " + std::to_string(pause));
    }
    if (!report_.passed()) break;
    if (session_->device().quitRequested()) restart();  // the game ended itself: the player opens it again
    const engine::Scene* scene = session_->engine().scene();
    // A restart just above may itself have failed, so the report is tested again before the scene
    // is looked at.
    if (!scene || !report_.passed()) continue;
    // Scenes other than the game scene are noted too, so that the report lists them, but the
    // invariants are not checked there.
    note(*scene);
    if (scene->name() != kGameScene) continue;
    report_.broken = checkInvariants(*scene, session_->engine().prefs(), moment_);
  }
  report_.frames = session_->framesRun();
  if (!report_.passed()) fail();
  return report_;
}

void RandomPlayer::startScene() {
  run("load " + headless::quoteForScript(setup_.startScene));
  moment_ = CheckMoment{};
}

void RandomPlayer::restart() {
  ++report_.restarts;
  // Stopping here keeps the reason for the failed restart in the report; a load that failed
  // afterwards would overwrite it.
  if (!run("restart")) return;
  startScene();
}

std::string RandomPlayer::chooseAction() {
  const bool adUp = session_->ads().showing().has_value();
  const auto* table = adUp ? std::begin(kActionsDuringAnAd) : std::begin(kActions);
  const auto* end = adUp ? std::end(kActionsDuringAnAd) : std::end(kActions);
  int total = 0;
  for (const auto* a = table; a != end; ++a) total += a->weight;
  long long roll = randomIn(0, total - 1);
  const auto* chosen = table;
  while (roll >= chosen->weight) roll -= (chosen++)->weight;
  const std::string_view kind = chosen->kind;
  const engine::Scene* scene = session_->engine().scene();
  if (kind == "tap-pick" && scene)
    if (auto line = tapOnAnObject(*scene)) return *line;
  if (kind == "click" && scene)
    if (auto line = clickAButton(*scene)) return *line;
  if (kind == "frames") return "frames " + std::to_string(randomIn(1, kLongestWait));
  if (kind == "back" || kind == "restart" || kind == "ad-close") return std::string(kind);
  // A random point, also when nothing could be tapped or clicked.
  return "tap-point " + std::to_string(randomIn(0, static_cast<long long>(engine::kCanvasWidth))) + " " +
         std::to_string(randomIn(0, static_cast<long long>(engine::kCanvasHeight)));
}

// Gathers the objects a tap would really reach, then draws one. The collider's centre is taken to
// world space and projected to the canvas, and picking at that point must return the same object.
// An object covered by another at its centre is therefore left out. With no candidate the result
// is nullopt, and chooseAction() falls back to a random point.
std::optional<std::string> RandomPlayer::tapOnAnObject(const engine::Scene& scene) {
  std::vector<const engine::Object*> shown;
  scene.forEachObject([&](engine::Object& o) {
    const auto* collider = o.getComponent<engine::BoxCollider>();
    if (!collider || !collider->tappable()) return;
    const auto at =
        engine::projectToCanvas(scene, engine::Vec3(o.worldMatrix() * engine::Vec4(collider->center, 1.0f)));
    if (at && onCanvas(*at) && engine::pick(scene, *at).object == &o) shown.push_back(&o);
  });
  if (shown.empty()) return std::nullopt;
  const auto* object = shown[static_cast<std::size_t>(randomIn(0, static_cast<long long>(shown.size()) - 1))];
  return "tap-pick " + headless::quoteForScript(headless::scenarioPath(*object));
}

std::optional<std::string> RandomPlayer::clickAButton(const engine::Scene& scene) {
  std::vector<const engine::Object*> shown;
  scene.forEachObject([&](engine::Object& o) {
    if (o.getComponent<engine::Button>() && engine::buttonShown(scene, o)) shown.push_back(&o);
  });
  if (shown.empty()) return std::nullopt;
  const auto* button = shown[static_cast<std::size_t>(randomIn(0, static_cast<long long>(shown.size()) - 1))];
  return "click " + headless::quoteForScript(headless::scenarioPath(*button));
}

bool RandomPlayer::run(const std::string& line) {
  const long long frames = framesOf(line);
  // Recording comes before running, so a line that fails is still the last one in the script.
  if (frames > 0) recorder_->steps(frames);
  else if (line == "restart") recorder_->restart();
  else recorder_->command(line);

  std::vector<headless::ScriptError> errors;
  // Parsing uses the scratch scene, so field values in a line are tried there and not on the scene
  // being played.
  const std::vector<headless::ScenarioCommand> commands =
      headless::parseCommands(headless::tokenizeScript(line), *scratch_, errors);
  if (!errors.empty() || commands.size() != 1) {
    report_.failedCommand = line + ": " + (errors.empty() ? "not one command" : errors.front().message);
    return false;
  }
  if (const auto failure = headless::runCommand(*session_, commands.front())) {
    report_.failedCommand = line + ": expected " + failure->expected + ", found " + failure->found;
    return false;
  }
  moment_.settled = frames > 0;
  // started stays set once reached, but a single run must be long enough: two separate runs of one
  // frame do not add up to kStartedFrames.
  if (frames > 0) moment_.started = moment_.started || frames >= kStartedFrames;
  // This comes last because a load begins a new scene, which has to earn both flags again.
  if (line.rfind("load ", 0) == 0) moment_ = CheckMoment{};
  return true;
}

void RandomPlayer::note(const engine::Scene& scene) {
  // A scene the game loaded itself during the frames: it has restored itself
  // only after a frame or two of its own.
  if (report_.scenesReached.insert(scene.name()).second || scene.name() != lastScene_) {
    lastScene_ = scene.name();
    moment_.started = false;
  }
  const engine::Object* holder = scene.findWithTag(kCameraTag);
  const auto* camera = holder ? holder->getComponent<game::MainCameraController>() : nullptr;
  if (!camera) return;
  report_.roomCount = static_cast<int>(camera->RoomObjs.size());
  report_.roomsReached.insert(camera->roomNum);
}

void RandomPlayer::fail() {
  const engine::PreferenceMap* values = headless::storeValues(session_->engine().prefs());
  std::vector<std::string> extra;
  // After a broken invariant every recorded line has run, so a replay needs the extra expectation
  // to fail. A failed command needs none, as its own line is recorded.
  if (report_.broken) extra = {"# Broken: " + report_.broken->what, report_.broken->expectation};
  report_.script = recorder_->script(values ? *values : engine::PreferenceMap{}, extra);
}

std::optional<engine::PreferenceMap> readStoreFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the file";
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  // SQLite 3 databases begin with this text, so the content decides how the file is read, whatever
  // its extension. Anything else is parsed as a script.
  if (text.rfind("SQLite format 3", 0) == 0) {
    // A copy, so that opening it (which may move a damaged file aside) never touches the player's.
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("zephtara-random-play-" + std::to_string(getpid()) + ".sqlite");
    std::error_code ec;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      error = path + ": cannot copy the saved game (" + ec.message() + ")";
      return std::nullopt;
    }
    std::vector<std::string> messages;
    const auto store = engine::SqlitePreferenceStore::open(copy.string(), messages);
    engine::PreferenceMap values = store->values();
    std::filesystem::remove(copy, ec);
    // Any message from opening counts as an error, even though values were returned. It is tested
    // after the removal, so the copy is deleted on both paths.
    if (!messages.empty()) {
      error = path + ": " + messages.front();
      return std::nullopt;
    }
    return values;
  }
  const headless::ScriptText script = headless::tokenizeScript(text);
  if (!script.errors.empty()) {
    error = path + ":" + std::to_string(script.errors.front().line) + ": " + script.errors.front().message;
    return std::nullopt;
  }
  engine::PreferenceMap values;
  for (const headless::ScriptLine& line : script.lines) {
    // Other lines are ignored, which lets a whole scenario serve as the source of a store.
    if (line.tokens.size() != 3 || line.tokens[0].text != "store") continue;
    const headless::ScriptToken& value = line.tokens[2];
    // Quotes decide the type: a bare 3 is stored as a number, "3" in quotes as text. A bare word
    // that is not a number is also text. A later line for the same key replaces the earlier value.
    const auto number = value.quoted ? std::nullopt : headless::parseInteger(value.text);
    if (number) values[line.tokens[1].text] = static_cast<int>(*number);
    else values[line.tokens[1].text] = value.text;
  }
  return values;
}

}  // namespace randomplay
