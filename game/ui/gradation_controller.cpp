/*
 * Steps a flash through the states of anime, one update() at a time. begin() falls through to the
 * first fade() in the same frame, and the last fade() falls through to finish(), so the image is
 * hidden in the frame it runs out.
 */
#include "game/ui/gradation_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

namespace {
// Alpha falls by 777/255 per second, so the flash lasts 255/777 seconds.
constexpr float kFadePerSecond = 777.0f;
constexpr float kFull = 255.0f;
}  // namespace

void GradationController::update() {
  if (anime == 0) {
    if (GradationOnOff != "On") return;
    begin();
  }
  if (anime == 1 && !fade()) return;
  if (anime == 2) finish();
}

void GradationController::begin() {
  if (ImageGradationObj) ImageGradationObj->setActive(true);
  setAlpha(1.0f);
  anime = 1;
}

// True once the image has faded out completely.
bool GradationController::fade() {
  timer += engine().clock().deltaTime();
  // After 0.1 s alpha is (255 - 77.7) / 255, about 0.70. The last step may go below 0, but
  // finish() sets 0 in the same update.
  setAlpha((kFull - timer * kFadePerSecond) / kFull);
  if (timer * kFadePerSecond < kFull) return false;
  anime = 2;
  return true;
}

void GradationController::finish() {
  if (ImageGradationObj) ImageGradationObj->setActive(false);
  setAlpha(0.0f);
  // Cleared at the end and not in begin(), so a request made during the flash is dropped with it.
  GradationOnOff = "Off";
  anime = 0;
  timer = 0.0f;
}

void GradationController::setAlpha(float alpha) const {
  if (!ImageGradationObj) return;
  engine::Image* image = ImageGradationObj->getComponent<engine::Image>();
  if (!image) return;
  image->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

void GradationController::describe(engine::ClassBuilder<GradationController>& c) {
  ZEPH_FIELD(c, ImageGradationObj);
  ZEPH_FIELD(c, GradationOnOff);
}

void requestFlash(const engine::ObjectRef& carrier) {
  if (!carrier) return;
  GradationController* flash = carrier->getComponent<GradationController>();
  if (flash) flash->GradationOnOff = "On";
}

}  // namespace game
