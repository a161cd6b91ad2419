#pragma once
// The touch ring: at every press on the screen a translucent white ring
// appears at the pressed point, grows for 0.2 seconds, fades for 0.2 seconds
// and disappears. ScreenPointController watches the pointer and restarts the
// ring; ScreenPointController2, on the ring image, runs its animation.

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace game {

class ScreenPointController : public engine::Component {
 public:
  engine::ObjectRef ImagePointer;

  void update() override;

  static void describe(engine::ClassBuilder<ScreenPointController>& c);

 private:
  void showRingAt(engine::Vec2 canvasPoint) const;
};

class ScreenPointController2 : public engine::Component {
 public:
  int anime = 0;  // 0 idle, 1 growing, 2 fading, 3 hiding, 4 done
  float timer = 0.0f;

  void update() override;

  static void describe(engine::ClassBuilder<ScreenPointController2>& c);

 private:
  bool grow();
  bool fade();
  void hide();
};

// The ring's alpha when it appears: 69 of 255.
inline constexpr float kRingAlpha = 69.0f / 255.0f;

}  // namespace game
