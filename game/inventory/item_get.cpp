/*
 * Arms an item while its close-up is on and, on a tap while armed, moves it from the room into the
 * inventory. ZoomOnOff carries the state between the per-frame update and the taps, and a box may
 * write it too.
 */
#include "game/inventory/item_get.h"

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/get_item_controller.h"
#include "game/navigation/item_zoom.h"

namespace game {

void Item_Get::start() {
  GetItemControllerObj = scene().findWithTag(inventory::kTag);
  MusicControllerObj = scene().findWithTag("MusicController");
}

Item_Zoom* Item_Get::ownZoom() const { return getComponent<Item_Zoom>(); }

bool Item_Get::zoomsByOwnTap() const { return InBox == item::kFree || InBox == item::kLookOnly; }

// Inside a box the box arms the item; a free one follows its own close-up.
void Item_Get::update() {
  // An item in a box keeps whatever ZoomOnOff the box wrote.
  if (!zoomsByOwnTap()) return;
  const Item_Zoom* zoom = ownZoom();
  if (!zoom) return;
  if (ZoomOnOff == item::kArmed && zoom->MyZoomOnOff == zoom::kOff) ZoomOnOff = item::kDisarmed;
  else if (ZoomOnOff == item::kDisarmed && zoom->MyZoomOnOff == zoom::kOn) ZoomOnOff = item::kArmed;
}

void Item_Get::leaveRoom() {
  if (myForm) myForm->setActive(false);
  if (auto* collider = getComponent<engine::BoxCollider>()) collider->enabled = false;
}

void Item_Get::OnClick_GetItem() {
  if (ZoomOnOff == item::kDisarmed) {
    const Item_Zoom* zoom = ownZoom();
    // A tap that arrives before update has noticed the close-up arms the item but still returns,
    // so taking it needs one more tap.
    if (zoomsByOwnTap() && zoom && zoom->MyZoomOnOff == zoom::kOn) ZoomOnOff = item::kArmed;
    return;
  }
  // getZumi becomes 1 on taking, which keeps a later tap from adding the item twice.
  if (ZoomOnOff == item::kArmed && InBox != item::kLookOnly && getZumi == 0) take();
}

void Item_Get::take() {
  GetItemController* inventory = inventoryOf(GetItemControllerObj);
  if (!inventory) return;
  // The item must be added before GetItem_Animation, which selects the last held item.
  inventory->addItem(object());
  leaveRoom();
  inventory->GetItem_Animation();
  getZumi = 1;
  celebrateNewItem(*this, MusicControllerObj);
}

void Item_Get::describe(engine::ClassBuilder<Item_Get>& c) {
  ZEPH_FIELD(c, myForm);
  ZEPH_FIELD(c, InBox);
  ZEPH_FIELD(c, getZumi);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, OnClick_GetItem);
}

}  // namespace game
