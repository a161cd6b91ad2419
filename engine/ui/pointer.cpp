/*
 * Turns presses, moves and releases into pointer state, and a press that ends near its start into
 * a tap.
 */
#include "engine/ui/pointer.h"

#include "engine/core/engine.h"

namespace engine {

void Pointer::press(Vec2 canvasPoint) {
  position_ = canvasPoint;
  pressPosition_ = canvasPoint;
  down_ = true;
  pressed_ = true;
}

void Pointer::release(Vec2 canvasPoint) {
  position_ = canvasPoint;
  // Without a press in progress only the position changes, and no release edge is raised.
  if (!down_) return;
  down_ = false;
  released_ = true;
}

void Pointer::endFrame() {
  pressed_ = false;
  released_ = false;
}

void PointerInput::press(Vec2 canvasPoint) { pointer_.press(canvasPoint); }

void PointerInput::move(Vec2 canvasPoint) {
  if (pointer_.isDown()) pointer_.move(canvasPoint);
}

std::optional<PickResult> PointerInput::release(Vec2 canvasPoint) {
  if (!pointer_.isDown()) return std::nullopt;
  const Vec2 start = pointer_.pressPosition();
  pointer_.release(canvasPoint);
  Scene* scene = engine_.scene();
  // Only start and end are compared: (100, 100) to (120, 120) is 28.3 units and taps, as does a
  // finger that wanders off and comes back.
  if (!scene || glm::length(canvasPoint - start) > kTapTravel) return std::nullopt;
  return tapScreenPoint(*scene, start);
}

void PointerInput::cancel(Vec2 canvasPoint) { pointer_.release(canvasPoint); }

void PointerInput::touch(Vec2 canvasPoint) {
  press(canvasPoint);
  cancel(canvasPoint);
}

PickResult PointerInput::tap(Vec2 canvasPoint) {
  press(canvasPoint);
  return release(canvasPoint).value_or(PickResult{});
}

}  // namespace engine
