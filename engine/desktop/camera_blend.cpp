/*
 * Draws the main camera between two steps by moving the object itself for the length of a frame.
 * beforeStep records the pose a step starts from, apply writes the blended pose, and undo restores
 * the saved one. Call undo before the next step, or the game would go on from a pose that exists
 * only for drawing.
 */
#include "engine/desktop/camera_blend.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"

namespace engine::desktop {

std::optional<CameraBlend::Pose> CameraBlend::poseOf(const Scene* scene) {
  const Camera* camera = scene ? Camera::main(*scene) : nullptr;
  if (!camera) return std::nullopt;
  Object& object = camera->object();
  return Pose{ObjectRef(object), object.localPosition(), object.localRotation()};
}

void CameraBlend::beforeStep(const Scene* scene) {
  // Compared before before_ is overwritten, so a new camera is blended only from its second step
  // on.
  const std::optional<Pose> now = poseOf(scene);
  steady_ = now && before_ && before_->object.get() == now->object.get();
  before_ = now;
}

void CameraBlend::apply(const Scene* scene, float blend) {
  // Without this a second apply would blend from an already blended pose.
  undo();
  if (!steady_ || blend >= 1.0f) return;
  const std::optional<Pose> now = poseOf(scene);
  if (!now || now->object.get() != before_->object.get()) return;
  applied_ = now;
  Object& camera = *now->object;
  camera.setLocalPosition(lerpVector(before_->position, now->position, blend));
  camera.setLocalRotation(slerpRotation(before_->rotation, now->rotation, blend));
}

void CameraBlend::undo() {
  if (!applied_) return;
  if (Object* camera = applied_->object.get()) {
    camera->setLocalPosition(applied_->position);
    camera->setLocalRotation(applied_->rotation);
  }
  applied_.reset();
}

}  // namespace engine::desktop
