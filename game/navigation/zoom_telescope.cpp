/*
 * Lets a tap on the telescope start a camera close-up and swaps the cover for the view picture
 * until that close-up ends. OnClick_Zoom_Telescope() sets MyZoomOnOff to on, and update() then
 * follows the camera controller's cameraZoom to switch the collider and undo the swap. start() has
 * to run first, since both work through the references it looks up.
 */
#include "game/navigation/zoom_telescope.h"

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/get_item_controller.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

engine::BoxCollider* Zoom_Telescope::collider() const { return collider_.get(); }

void Zoom_Telescope::showView(bool view) {
  if (PlaneCoverObj) PlaneCoverObj->setActive(!view);
  if (ImageTelescopeView) ImageTelescopeView->setActive(view);
}

void Zoom_Telescope::start() {
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  camera_ = cameraControllerOf(MainCameraControllerObj);
  collider_ = getComponent<engine::BoxCollider>();
  GetItemControllerObj = scene().findWithTag("GetItemController");
  if (PlaneCoverObj) PlaneCoverObj->setActive(true);
  if (engine::BoxCollider* box = collider()) box->enabled = true;
}

void Zoom_Telescope::update() {
  engine::BoxCollider* box = collider();
  const MainCameraController* cam = camera_.get();
  if (!box || !cam) return;
  // A disabled collider stands for a close-up that was reached. Should the camera still read off
  // just after the tap, the collider is still enabled, so the view is not taken down early.
  if (!box->enabled && cam->cameraZoom == camera::kZoomOff) {
    box->enabled = true;
    showView(false);
    MyZoomOnOff = zoom::kOff;
  } else if (box->enabled && cam->cameraZoom == camera::kZoomOn && MyZoomOnOff == zoom::kOn) {
    // During the close-ups of other objects the telescope stays tappable.
    box->enabled = false;
  }
}

// The selection is compared by the item's scene name; no selection never matches.
bool Zoom_Telescope::rightItemSelected() const {
  if (!TelescopeOK_Item) return false;
  const GetItemController* inventory = inventoryOf(GetItemControllerObj);
  return inventory && inventory->ItemSelect1Name == TelescopeOK_Item->name();
}

void Zoom_Telescope::OnClick_Zoom_Telescope() {
  // MyZoomOnOff goes back to off only in update(), so further taps during the telescope's own
  // close-up do nothing.
  if (MyZoomOnOff != zoom::kOff || !rightItemSelected()) return;
  MainCameraController* cam = camera_.get();
  if (!cam) return;
  cam->zoomOnto(object(), cameraPosZoom, cameraRoteZoom);
  MyZoomOnOff = zoom::kOn;
  showView(true);
}

void Zoom_Telescope::describe(engine::ClassBuilder<Zoom_Telescope>& c) {
  ZEPH_FIELD(c, TelescopeOK_Item);
  ZEPH_FIELD(c, PlaneCoverObj);
  ZEPH_FIELD(c, ImageTelescopeView);
  ZEPH_FIELD(c, cameraPosZoom);
  ZEPH_FIELD(c, cameraRoteZoom);
  ZEPH_FIELD(c, MyZoomOnOff);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_METHOD(c, OnClick_Zoom_Telescope);
}

}  // namespace game
