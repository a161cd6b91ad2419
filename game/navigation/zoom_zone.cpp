/*
 * Starts a camera close-up of its object on a tap and keeps the object's collider in step with the
 * camera. update() compares the collider with the camera controller's cameraZoom, whichever object
 * the close-up is of. Both work through the references start() looks up.
 */
#include "game/navigation/zoom_zone.h"

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

engine::BoxCollider* Zoom_Zone::collider() const { return collider_.get(); }

void Zoom_Zone::start() {
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  camera_ = cameraControllerOf(MainCameraControllerObj);
  collider_ = getComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = collider()) box->enabled = true;
}

void Zoom_Zone::update() {
  engine::BoxCollider* box = collider();
  const MainCameraController* cam = camera_.get();
  if (!box || !cam) return;
  // A cameraZoom that reads neither off nor on leaves the collider as it is.
  if (!box->enabled && cam->cameraZoom == camera::kZoomOff) {
    box->enabled = true;
  } else if (box->enabled && cam->cameraZoom == camera::kZoomOn) {
    box->enabled = false;
  }
}

void Zoom_Zone::OnClick_Zoom_Zone() {
  MainCameraController* cam = camera_.get();
  // Tested here as well, since the collider changes only at the next update().
  if (!cam || cam->cameraZoom != camera::kZoomOff) return;
  cam->zoomOnto(object(), cameraPosZoom, cameraRoteZoom);
}

void Zoom_Zone::describe(engine::ClassBuilder<Zoom_Zone>& c) {
  ZEPH_FIELD(c, cameraPosZoom);
  ZEPH_FIELD(c, cameraRoteZoom);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_METHOD(c, OnClick_Zoom_Zone);
}

}  // namespace game
