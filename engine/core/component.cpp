/*
 * Gives a component its way outward: its object leads to the scene, and the scene to the engine.
 * Delayed calls are handed to the scene with a due time on the engine's clock, so they too need
 * the object to be in a scene.
 */
#include "engine/core/component.h"

#include <cassert>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

Scene& Component::scene() const {
  Scene* const scene = object().scene();
  assert(scene && "a component reaches its scene only while its object is in one");
  return *scene;
}

Engine& Component::engine() const { return scene().engine(); }

bool Component::isActive() const { return object().activeInHierarchy(); }

void Component::invoke(std::string_view methodName, float seconds) {
  const MethodInfo* method = class_->method(methodName);
  if (!method) {
    engine().log().error("no method " + std::string(methodName) + " on " + class_->name + " to call later");
    return;
  }
  // The due time is absolute: a delay of 0.5 asked for at 12.0 is due at 12.5.
  scene().schedule(*this, *method, engine().clock().timeSinceStart() + seconds);
}

void Component::waitThen(float seconds, std::function<void()> then) {
  scene().scheduleRoutine(*this, std::move(then), engine().clock().timeSinceStart() + seconds);
}

}  // namespace engine
