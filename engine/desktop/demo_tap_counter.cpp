/*
 * Keeps the demo's counts and turns the sky a little at each update, while describe publishes its
 * settings and its two actions by name so that a scene can refer to them.
 */
#include "engine/desktop/demo_tap_counter.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/graphics/material.h"

namespace engine::desktop {

void DemoTapCounter::Tap(const std::string& what) {
  ++taps[what];
  engine().log().info("demo tap: " + what);
}

void DemoTapCounter::Press() {
  ++presses;
  AudioSource* source = getComponent<AudioSource>();
  if (source && pressSound) source->PlayOneShot(pressSound, 0.4f);
  engine().log().info("demo press");
}

void DemoTapCounter::update() {
  const MaterialRef& sky = scene().renderSettings().sky;
  // A scene without a sky is fine; only the turning is skipped.
  if (!sky) return;
  const float turned = sky->getFloat("_Rotation") + skySpeed * engine().clock().deltaTime();
  sky->setFloat("_Rotation", std::fmod(turned, 360.0f));
}

void DemoTapCounter::describe(ClassBuilder<DemoTapCounter>& c) {
  ZEPH_FIELD(c, skySpeed);
  ZEPH_FIELD(c, pressSound);
  ZEPH_METHOD(c, Tap);
  ZEPH_METHOD(c, Press);
}

// Call before loading a scene that names this component, so the registry can find it.
void registerDemoComponents() { registry().add<DemoTapCounter>("DemoTapCounter"); }

}  // namespace engine::desktop
