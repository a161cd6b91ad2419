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

void Item_Zoom::update() { leaveEndedCloseUp(); }

// A room move hides the room in the frame the close-up ends, and a hidden
// object takes no per-frame step: the flag falls back here, whichever runs first.
void Item_Zoom::onDeactivated() { leaveEndedCloseUp(); }
void Item_Zoom::onActivated() { leaveEndedCloseUp(); }

void Item_Zoom::leaveEndedCloseUp() {
  const MainCameraController* cam = camera_.get();
  if (!cam || MyZoomOnOff != zoom::kOn || cam->zoomed()) return;
  MyZoomOnOff = zoom::kOff;
  // The item here follows the flag only in its own step, which may come after
  // the next tap: disarmed now, that tap zooms again instead of taking it.
  Item_Get* get = getComponent<Item_Get>();
  if (get && get->zoomsByOwnTap()) get->ZoomOnOff = item::kDisarmed;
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
