#include "engine/ui/pointer.h"

namespace engine {

void Pointer::press(Vec2 canvasPoint) {
  position_ = canvasPoint;
  down_ = true;
  pressed_ = true;
}

void Pointer::release(Vec2 canvasPoint) {
  position_ = canvasPoint;
  if (!down_) return;
  down_ = false;
  released_ = true;
}

void Pointer::endFrame() {
  pressed_ = false;
  released_ = false;
}

Pointer& pointer() {
  static Pointer instance;
  return instance;
}

}  // namespace engine
