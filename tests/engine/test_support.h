/*
 * Wraps engine start-up for tests: the constructor wires services, clock and scene in order, after
 * which a test adds objects to scene() and calls frames() to advance time by a fixed step.
 */
#pragma once
// Small helpers for engine tests: an engine on the recording services with an
// empty scene.

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"

namespace enginetest {

class TestEngine {
 public:
  TestEngine() {
    engine::registerEngineComponents();
    auto parts = engine::headless::makeServices();
    // Raw pointers kept for tests to inspect; services itself moves into the engine below.
    prefs = parts.prefs;
    audio = parts.audio;
    device = parts.device;
    ads = parts.ads;
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    // Needs the engine's clock, so it has to follow the engine's construction.
    audio->setClock(&engine_->clock());
    engine_->setScene(std::make_unique<engine::Scene>(*engine_, "TestScene"));
  }

  engine::Engine& engine() { return *engine_; }
  // Looked up on each call, so it follows a later setScene().
  engine::Scene& scene() { return *engine_->scene(); }
  void frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine_->runFrame(dt);
  }

  engine::MemoryPreferenceStore* prefs = nullptr;
  engine::headless::RecordingAudio* audio = nullptr;
  engine::headless::RecordingDevice* device = nullptr;
  engine::SimulatedAdNetwork* ads = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace enginetest
