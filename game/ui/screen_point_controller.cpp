/*
 * A press resets the ring's place, scale and alpha and sets its animation back to phase 1; from
 * then on the ring's own component advances through growing, fading and hiding in its update. The
 * two classes communicate only through the public `anime` and `timer`.
 */
#include "game/ui/screen_point_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {

constexpr float kPhaseSeconds = 0.2f;
// Scale gained per second from zero, so the ring nears 1.4 by the end of its 0.2 seconds.
constexpr float kGrowPerSecond = 7.0f;
// In 255ths per second: 345 times 0.2 is 69, so the fade reaches zero just as its phase ends.
constexpr float kFadePerSecond = 345.0f;
constexpr float kStartAlpha = 69.0f;

void setRingAlpha(engine::Object& ring, float alpha) {
  if (engine::Image* image = ring.getComponent<engine::Image>()) image->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace

void ScreenPointController::update() {
  const engine::Pointer& pointer = engine().pointer();
  if (!pointer.pressedThisFrame()) return;
  showRingAt(pointer.position());
}

void ScreenPointController::showRingAt(engine::Vec2 canvasPoint) const {
  if (!ImagePointer) return;
  engine::Object& ring = *ImagePointer;
  ring.setActive(true);
  // On a screen-space overlay the ring's position is the pressed canvas point.
  if (engine::UiRect* rect = ring.getComponent<engine::UiRect>()) rect->setCanvasPosition(canvasPoint);
  else ring.setLocalPosition(engine::Vec3(canvasPoint, 0.0f));
  ring.setLocalScale(engine::Vec3(0.0f));
  setRingAlpha(ring, kRingAlpha);
  if (ScreenPointController2* animation = ring.getComponent<ScreenPointController2>()) {
    // Restarts from any phase, so a press during a fade begins a fresh ring.
    animation->timer = 0.0f;
    animation->anime = 1;
  }
}

void ScreenPointController::describe(engine::ClassBuilder<ScreenPointController>& c) { ZEPH_FIELD(c, ImagePointer); }

// A finished phase falls through to the next within the same frame; an unfinished one returns.
void ScreenPointController2::update() {
  if (anime == 1 && !grow()) return;
  if (anime == 2 && !fade()) return;
  if (anime == 3) hide();
}

// True once the growing phase is over.
bool ScreenPointController2::grow() {
  timer += engine().clock().deltaTime();
  if (timer < kPhaseSeconds) {
    object().setLocalScale(engine::Vec3(timer * kGrowPerSecond));
    return false;
  }
  anime = 2;
  // The fade measures its own 0.2 seconds from zero.
  timer = 0.0f;
  return true;
}

// True once the fading phase is over; the ring fades at its last grown scale.
bool ScreenPointController2::fade() {
  timer += engine().clock().deltaTime();
  if (timer < kPhaseSeconds) {
    // Halfway, at 0.1 seconds, this gives 34.5 of 255.
    setRingAlpha(object(), (kStartAlpha - kFadePerSecond * timer) / 255.0f);
    return false;
  }
  anime = 3;
  return true;
}

void ScreenPointController2::hide() {
  object().setActive(false);
  // No branch of update matches 4, so the ring rests until a press sets 1.
  anime = 4;
  timer = 0.0f;
}

void ScreenPointController2::describe(engine::ClassBuilder<ScreenPointController2>& c) {
  ZEPH_FIELD(c, anime);
  ZEPH_FIELD(c, timer);
}

}  // namespace game
