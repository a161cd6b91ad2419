/*
 * Forwards an icon's tap to the inventory, and does nothing when the referenced object carries
 * none.
 */
#include "game/inventory/content_click_listener.h"

#include "game/inventory/get_item_controller.h"

namespace game {

void ContentClickListener::OnClick() {
  if (GetItemController* inventory = inventoryOf(GetItemControllerObj)) inventory->OnClick_Icon(Iname, Inum);
}

void ContentClickListener::describe(engine::ClassBuilder<ContentClickListener>& c) {
  ZEPH_FIELD(c, Iname);
  ZEPH_FIELD(c, Inum);
  ZEPH_FIELD(c, GetItemControllerObj);
  // connectIcon looks this method up by the name "OnClick" to bind a button.
  ZEPH_METHOD(c, OnClick);
}

}  // namespace game
