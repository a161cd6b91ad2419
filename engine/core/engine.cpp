/*
 * Drives the frame and swaps scenes. A scene asked for during a frame is only noted by name and
 * loaded once the frame's steps are over, so no component loses its scene in the middle of its own
 * update.
 */
#include "engine/core/engine.h"

namespace engine {

std::string formatProblem(const SceneProblem& problem) {
  std::string out = problem.file.empty() ? std::string("<scene>") : problem.file;
  if (problem.line > 0) out += ":" + std::to_string(problem.line);
  out += ": " + problem.message;
  return out;
}

Engine::Engine(EngineServices services, std::uint64_t seed) : services_(std::move(services)), random_(seed) {}

// Ends the scene while all members still live, because components use the services as they
// deactivate.
Engine::~Engine() { scene_.reset(); }

bool Engine::loadScene(std::string_view name) {
  if (!source_) {
    log_.error("no scene source to load \"" + std::string(name) + "\" from");
    return false;
  }
  std::vector<SceneProblem> problems;
  std::unique_ptr<Scene> next = source_->load(name, *this, problems);
  for (const SceneProblem& p : problems) log_.error(formatProblem(p));
  if (!next) {
    log_.error("scene \"" + std::string(name) + "\" could not be loaded");
    return false;
  }
  switchScene(std::move(next));
  return true;
}

void Engine::setScene(std::unique_ptr<Scene> scene) { switchScene(std::move(scene)); }

void Engine::switchScene(std::unique_ptr<Scene> next) {
  // Survivors must leave the old scene before it is destroyed, or they would go with it. next must
  // not be null.
  std::vector<std::unique_ptr<Object>> survivors;
  if (scene_) survivors = scene_->takeSurvivors();
  scene_.reset();
  scene_ = std::move(next);
  scene_->setUpdateOrder(order_, orderSeed_);
  for (auto& survivor : survivors) scene_->adoptRoot(std::move(survivor));
}

void Engine::setUpdateOrder(UpdateOrder order, unsigned seed) {
  order_ = order;
  orderSeed_ = seed;
  if (scene_) scene_->setUpdateOrder(order, seed);
}

void Engine::runFrame(float dt) {
  clock_.advance(dt);
  ads().update(clock_.timeSinceStart());
  if (scene_) {
    scene_->startPending();
    scene_->updateAll();
    scene_->runDueCalls(clock_.timeSinceStart());
    scene_->flushDestroyed();
  }
  device().endFrame();
  pointer_.endFrame();
  if (pendingScene_.empty()) return;
  // Taken out and cleared before loading, so a request made while loading stays for the next frame
  // and a failed load is not retried.
  const std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  loadScene(name);
}

}  // namespace engine
