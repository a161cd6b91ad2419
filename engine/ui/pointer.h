#pragma once
// The primary pointer as components read it: the finger on a phone, the left
// mouse button on the desktop, a scenario's taps. Positions are canvas points
// (1080 x 1920, from the bottom-left corner).
//
// Every input source feeds the pointer through the engine's PointerInput, and
// only there: a press holds the pointer down, and its release taps through
// picking at the pressed point when the pointer travelled little (a drag is a
// touch but no tap). Input arrives between frames; the edges (pressed,
// released) then hold for the whole next frame, and the engine clears them
// when that frame ends.

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/picking.h"

namespace engine {

class Engine;

// How far, in canvas units, a press may travel before its release and still tap.
inline constexpr float kTapTravel = 30.0f;

class Pointer {
 public:
  Vec2 position() const { return position_; }
  bool isDown() const { return down_; }
  // Where the press in progress (or the last one) began.
  Vec2 pressPosition() const { return pressPosition_; }
  // The press began (or ended) since the last frame.
  bool pressedThisFrame() const { return pressed_; }
  bool releasedThisFrame() const { return released_; }

 private:
  friend class PointerInput;
  friend class Engine;
  void press(Vec2 canvasPoint);
  void move(Vec2 canvasPoint) { position_ = canvasPoint; }
  void release(Vec2 canvasPoint);
  void endFrame();

  Vec2 position_{0.0f};
  Vec2 pressPosition_{0.0f};
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

// The one way into the engine's pointer and its taps.
class PointerInput {
 public:
  PointerInput(Engine& engine, Pointer& pointer) : engine_(engine), pointer_(pointer) {}

  void press(Vec2 canvasPoint);
  void move(Vec2 canvasPoint);
  // The finger lifts; taps the scene at the pressed point when it travelled
  // at most kTapTravel. What the tap reached, when it was one.
  std::optional<PickResult> release(Vec2 canvasPoint);
  // The finger lifts without a tap (something over the game took the press).
  void cancel(Vec2 canvasPoint);
  // A press and its release at one point.
  PickResult tap(Vec2 canvasPoint);
  // A press and its release at one point that taps nothing: the caller
  // delivers the tap itself (a tap aimed at one object).
  void touch(Vec2 canvasPoint);

 private:
  Engine& engine_;
  Pointer& pointer_;
};

}  // namespace engine
