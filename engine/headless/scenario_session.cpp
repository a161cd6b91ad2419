/*
 * Keeps one engine running for a script, along with a preference store that outlasts it. The
 * constructor and restart() both go through startEngine(), which builds new services and renews
 * the pointers into them. Scene loads pass through a RecordingSceneSource, which holds on to a
 * failure until loadScene() or runFrames() collects it. Object lookups take a bare name or a slash
 * path, and scenarioPath() writes such a path for a given object. Failures are returned as
 * expected and found texts rather than printed here.
 */
#include "engine/headless/scenario_session.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/headless/scenario_values.h"

namespace engine::headless {

namespace {

constexpr std::size_t kMaxCandidates = 8;

std::string lowered(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: tolower is undefined for negative char values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::vector<std::string> namesOf(const std::vector<std::unique_ptr<Object>>& objects) {
  std::vector<std::string> names;
  for (const auto& o : objects) names.push_back(o->name());
  return names;
}

// The deepest part of path that exists, to say where the path went wrong.
ScenarioFailure missingPath(const Scene& scene, std::string_view path) {
  const std::vector<std::unique_ptr<Object>>* level = &scene.roots();
  std::string where = "the scene's roots";
  // Tries ever longer prefixes. For /A/B/C with no B, /A is found and /A/B is not, so the message
  // lists the children of A. The search starts at 1 to pass the leading slash.
  for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
    const Object* prefix = scene.findByPath(path.substr(0, slash));
    if (!prefix) break;
    level = &prefix->children();
    where = "the children of " + prefix->path();
  }
  const std::vector<std::string> names = namesOf(*level);
  return {
      "an object " + std::string(path), "none; " + where + (names.empty() ? " are none" : " are " + joined(names)), {}};
}

// Suggests objects whose name contains the wanted text in any letter case, so "btn" finds
// "PlayBtn". Once the list is full, further matches are dropped.
ScenarioFailure missingName(const Scene& scene, std::string_view name) {
  std::vector<std::string> similar;
  const std::string wanted = lowered(name);
  scene.forEachObject([&](Object& o) {
    if (similar.size() < kMaxCandidates && lowered(o.name()).find(wanted) != std::string::npos)
      similar.push_back(o.path());
  });
  return {"an object named " + std::string(name),
          similar.empty() ? std::string("none") : "none; similar: " + joined(similar),
          {}};
}

// Splits after the leading slash: /A/B[1] gives "A" and "B[1]".
std::vector<std::string_view> pathParts(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t pos = 1; pos <= path.size();) {
    const std::size_t end = std::min(path.find('/', pos), path.size());
    parts.push_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

// A path part without "[n]" that matches several siblings names no one object.
const Object* ambiguousStep(const Scene& scene, const Object& found, std::string_view path) {
  const std::vector<std::string_view> parts = pathParts(path);
  const Object* step = &found;
  // Walks the path's parts from the end while climbing from the found object to its parents, so
  // that part and step stay on the same level.
  for (auto part = parts.rbegin(); part != parts.rend() && step; ++part, step = step->parent()) {
    // A part with an index has already picked one sibling.
    if (!part->empty() && part->back() == ']') continue;
    // A root has no parent, so its siblings are the scene's roots.
    const auto& siblings = step->parent() ? step->parent()->children() : scene.roots();
    const auto same =
        std::count_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o->name() == step->name(); });
    if (same > 1) return step;
  }
  return nullptr;
}

// Stricter than findByPath(): with two roots named Coin, /Coin is refused although an object was
// found, while /Coin[1] is accepted. On a null result why is filled in.
Object* findByScenarioPath(const Scene& scene, std::string_view path, ScenarioFailure& why) {
  Object* found = scene.findByPath(path);
  if (!found) {
    why = missingPath(scene, path);
    return nullptr;
  }
  if (const Object* step = ambiguousStep(scene, *found, path)) {
    why = {"one object at " + std::string(path),
           "several named " + step->name() + " at " + step->path() + " (add [n] to take the n-th, from 0)",
           {}};
    return nullptr;
  }
  return found;
}

}  // namespace

std::unique_ptr<Scene> RecordingSceneSource::load(std::string_view name, Engine& engine,
                                                  std::vector<SceneProblem>& /*engineProblems*/) {
  // Problems are gathered here instead of in the engine's list, which stays untouched; they reach
  // the script as the details of the failure.
  std::vector<SceneProblem> problems;
  std::unique_ptr<Scene> scene = inner_.load(name, engine, problems);
  // A scene that came with problems counts as failed and is dropped.
  if (problems.empty() && scene) return scene;
  ScenarioFailure failure{"scene " + std::string(name) + " to load",
                          std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems"),
                          {}};
  for (const SceneProblem& p : problems) failure.details.push_back(formatProblem(p));
  // The first failure is kept until it is taken; later ones do not replace it.
  if (!failure_) failure_ = std::move(failure);
  return nullptr;
}

std::optional<ScenarioFailure> RecordingSceneSource::takeFailure() {
  std::optional<ScenarioFailure> out = std::move(failure_);
  // A moved-from optional still holds a value, so without the reset the same failure would be
  // reported again.
  failure_.reset();
  return out;
}

ScenarioSession::ScenarioSession(SceneSource& scenes, const ScenarioSettings& settings,
                                 std::unique_ptr<PreferenceStore> store, const std::vector<std::string>& storeMessages)
    : scenes_(scenes),
      settings_(settings),
      store_(store ? std::move(store) : std::make_unique<MemoryPreferenceStore>()),
      step_(settings.step),
      assetsDir_(settings.assetsDir),
      observer_(settings.observer) {
  startEngine(storeMessages);
}

// Order matters here. The service pointers are saved before the services move into the engine, the
// observer wraps them before that move, and the clock, log and scene source can be connected only
// once the engine exists.
void ScenarioSession::startEngine(const std::vector<std::string>& storeMessages) {
  HeadlessServices parts = makeServices(SimulatedAdSettings{settings_.ads});
  // The engine gets only a lent store, so the values in store_ survive when restart() destroys the
  // engine.
  parts.services.prefs = std::make_unique<LentPreferenceStore>(store_);
  parts.prefs = nullptr;
  audio_ = parts.audio;
  device_ = parts.device;
  ads_ = parts.ads;
  if (observer_) observer_->wrapServices(parts);
  engine_ = std::make_unique<Engine>(std::move(parts.services));
  if (settings_.prepareEngine) settings_.prepareEngine(*engine_);
  engine_->log().setEcho(settings_.echoLog);
  audio_->setClock(&engine_->clock());
  for (const std::string& message : storeMessages) engine_->log().warning(message);
  // A failed save shows in the log here as in the game, where a script can expect it.
  engine_->prefs().setLog(&engine_->log());
  auto source = std::make_unique<RecordingSceneSource>(scenes_);
  // The engine takes ownership of the source; this pointer is kept to collect failures and is
  // renewed with each engine.
  source_ = source.get();
  engine_->setSceneSource(std::move(source));
  engine_->setUpdateOrder(settings_.order, settings_.orderSeed);
}

// Replaces the engine but keeps the store, the platform, the vibration support and the ad mode. No
// scene is loaded, and framesRun_ goes on counting.
void ScenarioSession::restart() {
  const Platform platform = device_->platform();
  const bool vibration = device_->vibrationSupported();
  // The ad mode travels through settings_ because startEngine() passes it to makeServices(). This
  // and the device values must be read before the engine is reset, since the services went to it.
  settings_.ads = ads_->mode();
  store_->setLog(nullptr);  // the engine's log goes with it
  engine_.reset();
  startEngine({});
  device_->setPlatform(platform);
  device_->setVibrationSupported(vibration);
  soundMark = 0;
  logMark = 0;
}

void ScenarioSession::setUpdateOrder(UpdateOrder order, unsigned seed) {
  // Remembered in settings_ as well, so that startEngine() applies the same order after a restart.
  settings_.order = order;
  settings_.orderSeed = seed;
  engine_->setUpdateOrder(order, seed);
}

ScenarioSession::~ScenarioSession() {
  // The store outlives the engine and its log.
  store_->setLog(nullptr);
  // Done explicitly, so the engine goes before any member, whatever order they are declared in.
  engine_.reset();
}

std::optional<ScenarioFailure> ScenarioSession::loadScene(std::string_view name) {
  if (engine_->loadScene(name)) return std::nullopt;
  // The source's failure carries the list of problems; the general message below serves when it
  // recorded none.
  if (std::optional<ScenarioFailure> failure = source_->takeFailure()) return failure;
  return ScenarioFailure{"scene " + std::string(name) + " to load", "it could not be loaded", {}};
}

std::optional<ScenarioFailure> ScenarioSession::runFrames(long long count) {
  for (long long i = 0; i < count; ++i) {
    engine_->runFrame(step_);
    ++framesRun_;
    // A scene may also be loaded from within a frame, so failures are collected after each one.
    // The failing frame is already counted in framesRun_.
    if (std::optional<ScenarioFailure> failure = source_->takeFailure()) return failure;
    if (observer_ && !observer_->afterFrame(*this)) return ScenarioFailure{"the script to play on", "it stopped", {}};
  }
  return std::nullopt;
}

Scene* ScenarioSession::scene(ScenarioFailure& why) {
  Scene* scene = engine_->scene();
  if (!scene) why = {"a loaded scene", "none (load one first)", {}};
  return scene;
}

// A leading slash selects lookup by path; otherwise the name must match exactly one object in the
// whole scene. Three objects named Coin give "3: " and their paths. On a null result why is filled
// in.
Object* findScenarioObject(const Scene& scene, std::string_view name, ScenarioFailure& why) {
  if (!name.empty() && name.front() == '/') return findByScenarioPath(scene, name, why);
  std::vector<Object*> matches;
  scene.forEachObject([&](Object& o) {
    if (o.name() == name) matches.push_back(&o);
  });
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    why = missingName(scene, name);
    return nullptr;
  }
  std::vector<std::string> paths;
  for (const Object* o : matches) paths.push_back(o->path());
  why = {"one object named " + std::string(name), std::to_string(matches.size()) + ": " + joined(paths), {}};
  return nullptr;
}

// Builds the path from the object up to its root by recursion, adding an index only where siblings
// share the name. The second of two Coins under Row becomes /Row/Coin[1], a form
// findScenarioObject() accepts.
std::string scenarioPath(const Object& object) {
  std::string step = object.name();
  const Object* parent = object.parent();
  // Outside a scene a parentless object has no siblings to compare with.
  if (!parent && !object.scene()) return "/" + step;
  const auto& siblings = parent ? parent->children() : object.scene()->roots();
  const auto same = std::count_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o->name() == step; });
  if (same > 1) {
    std::size_t index = 0;
    for (const auto& o : siblings) {
      if (o.get() == &object) break;
      if (o->name() == step) ++index;
    }
    step += "[" + std::to_string(index) + "]";
  }
  return (parent ? scenarioPath(*parent) : std::string()) + "/" + step;
}

long long framesForSeconds(double seconds, float step) {
  // Rounds up, so 0.05 seconds at a step of 0.02 take 3 frames. The small subtraction absorbs
  // float error: 0.1 / 0.02f is about 5.0000001, which would otherwise become 6 instead of 5.
  const double frames = std::ceil(seconds / static_cast<double>(step) - 1e-6);
  // Zero seconds still run one frame.
  return std::max(1LL, static_cast<long long>(frames));
}

}  // namespace engine::headless
