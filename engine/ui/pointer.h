#pragma once
// The primary pointer as components read it: the finger on a phone, the left
// mouse button on the desktop. Positions are canvas points (1080 x 1920, from
// the bottom-left corner). A backend reports presses, moves and releases
// between frames; the edges (pressed, released) then hold for the whole next
// frame and are cleared by endFrame, which the backend calls after the frame.

#include "engine/core/math.h"

namespace engine {

class Pointer {
 public:
  void press(Vec2 canvasPoint);
  void move(Vec2 canvasPoint) { position_ = canvasPoint; }
  void release(Vec2 canvasPoint);
  void endFrame();

  Vec2 position() const { return position_; }
  bool isDown() const { return down_; }
  // The press began (or ended) since the last frame.
  bool pressedThisFrame() const { return pressed_; }
  bool releasedThisFrame() const { return released_; }

 private:
  Vec2 position_{0.0f};
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

// The process-wide pointer, like the registry: there is one screen.
Pointer& pointer();

}  // namespace engine
