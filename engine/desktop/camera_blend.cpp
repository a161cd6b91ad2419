#include "engine/desktop/camera_blend.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"

namespace engine::desktop {

std::optional<CameraBlend::Pose> CameraBlend::poseOf(const Scene* scene) {
  const Camera* camera = scene ? Camera::main(*scene) : nullptr;
  if (!camera) return std::nullopt;
  Object& object = camera->object();
  return Pose{&object, object.localPosition(), object.localRotation()};
}

void CameraBlend::beforeStep(const Scene* scene) {
  const std::optional<Pose> now = poseOf(scene);
  steady_ = now && before_ && before_->object == now->object;
  before_ = now;
}

void CameraBlend::apply(const Scene* scene, float blend) {
  undo();
  if (!steady_ || blend >= 1.0f) return;
  const std::optional<Pose> now = poseOf(scene);
  if (!now || now->object != before_->object) return;
  applied_ = now;
  now->object->setLocalPosition(lerpVector(before_->position, now->position, blend));
  now->object->setLocalRotation(slerpRotation(before_->rotation, now->rotation, blend));
}

void CameraBlend::undo() {
  if (!applied_) return;
  applied_->object->setLocalPosition(applied_->position);
  applied_->object->setLocalRotation(applied_->rotation);
  applied_.reset();
}

}  // namespace engine::desktop
