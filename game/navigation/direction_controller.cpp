/*
 * Turns two images whenever the camera's angles differ from those last seen, which are kept in
 * ZenMainCameraRote.
 */
#include "game/navigation/direction_controller.h"

#include "engine/core/object.h"

namespace game {

void DirectionController::update() {
  if (!MainCameraObj) return;
  const engine::Vec3 angles = MainCameraObj->localEulerAngles();
  // The stored angles start at zero, so a camera at zero leaves the images as placed until it
  // turns.
  if (engine::sameVector(angles, ZenMainCameraRote)) return;
  // A heading of 90 becomes -90 about z.
  const engine::Quat turned = engine::rotationFromEuler({0.0f, 0.0f, -angles.y});
  for (const engine::ObjectRef* image : {&ImageDirection2_Obj, &ImageDirection3_Obj})
    if (*image) (*image)->setLocalRotation(turned);
  ZenMainCameraRote = angles;
}

void DirectionController::describe(engine::ClassBuilder<DirectionController>& c) {
  ZEPH_FIELD(c, MainCameraObj);
  ZEPH_FIELD(c, ImageDirection2_Obj);
  ZEPH_FIELD(c, ImageDirection3_Obj);
  ZEPH_FIELD(c, ZenMainCameraRote);
}

}  // namespace game
