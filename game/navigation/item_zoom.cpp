#include "game/navigation/item_zoom.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/item_get.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

void Item_Zoom::start() {
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  camera_ = cameraControllerOf(MainCameraControllerObj);
}

void Item_Zoom::update() {
  const MainCameraController* cam = camera_.get();
  if (cam && MyZoomOnOff == zoom::kOn && !cam->zoomed()) MyZoomOnOff = zoom::kOff;
}

// An item inside a box is seen through the box's close-up, not its own.
bool Item_Zoom::liesInsideBox() const {
  if (object().tag() != "Item") return false;
  const Item_Get* get = getComponent<Item_Get>();
  return get && !get->zoomsByOwnTap();
}

void Item_Zoom::OnClick_Zoom() {
  if (MyZoomOnOff != zoom::kOff || liesInsideBox()) return;
  MainCameraController* cam = camera_.get();
  if (!cam) return;
  cam->zoomOnto(object(), cameraPosZoom, cameraRoteZoom);
  MyZoomOnOff = zoom::kOn;
}

void Item_Zoom::describe(engine::ClassBuilder<Item_Zoom>& c) {
  ZEPH_FIELD(c, cameraPosZoom);
  ZEPH_FIELD(c, cameraRoteZoom);
  ZEPH_FIELD(c, MyZoomOnOff);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_METHOD(c, OnClick_Zoom);
}

}  // namespace game
