#include "game/navigation/warp_effect.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

namespace {
constexpr float kWaitSeconds = 0.5f;
constexpr float kPhaseSeconds = 1.0f;
constexpr float kMaxScale = 50.0f;
constexpr float kTurnPerFrame = -1.0f;  // degrees each frame, whatever the frame rate
}  // namespace

void warpEffect::begin() { enter(warping::kWaiting); }

void warpEffect::enter(int phase) {
  warpMode = phase;
  timer = 0.0f;
}

// A phase that ends hands over to the next, which runs its first step in the same frame.
void warpEffect::update() {
  const float dt = engine().clock().deltaTime();
  if (warpMode == warping::kWaiting && wait(dt)) enter(warping::kGrowing);
  if (warpMode == warping::kGrowing) grow(dt);
  if (warpMode == warping::kShrinking) shrink(dt);
}

bool warpEffect::wait(float dt) {
  show(Panel_Warp_move, true);
  timer += dt;
  if (timer <= kWaitSeconds) return false;
  show(Image_Warp_Effect, true);
  drawImage(1.0f, 0.5f, false);
  return true;
}

void warpEffect::grow(float dt) {
  timer += dt;
  drawImage(kMaxScale * timer, 0.5f * timer + 0.2f, true);
  if (timer > kPhaseSeconds) enter(warping::kShrinking);
}

void warpEffect::shrink(float dt) {
  timer += dt;
  drawImage(kMaxScale * (1.0f - timer), -0.5f * timer + 0.7f, true);
  if (timer <= kPhaseSeconds) return;
  show(Panel_Warp_move, false);
  show(Image_Warp_Effect, false);
  enter(warping::kIdle);
}

// Scale and opacity, and when turning one more step about the image's own z axis.
void warpEffect::drawImage(float scale, float alpha, bool turn) const {
  engine::Object* image = Image_Warp_Effect.get();
  if (!image) return;
  image->setLocalScale({scale, scale, 1.0f});
  if (turn) image->setLocalRotation(image->localRotation() * engine::rotationFromEuler({0.0f, 0.0f, kTurnPerFrame}));
  if (auto* picture = image->getComponent<engine::Image>()) picture->color = {1.0f, 1.0f, 1.0f, alpha};
}

void warpEffect::show(const engine::ObjectRef& o, bool on) const {
  if (o) o->setActive(on);
}

void warpEffect::describe(engine::ClassBuilder<warpEffect>& c) {
  ZEPH_FIELD(c, Image_Warp_Effect);
  ZEPH_FIELD(c, Panel_Warp_move);
  ZEPH_FIELD(c, warpMode);
  ZEPH_FIELD(c, timer);
  ZEPH_METHOD(c, begin);
}

}  // namespace game
