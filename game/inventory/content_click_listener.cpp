#include "game/inventory/content_click_listener.h"

#include "game/inventory/get_item_controller.h"

namespace game {

void ContentClickListener::OnClick() {
  if (GetItemController* inventory = inventoryOf(GetItemControllerObj)) inventory->OnClick_Icon(Iname, Inum);
}

void ContentClickListener::describe(engine::ClassBuilder<ContentClickListener>& c) {
  c.field("Iname", &ContentClickListener::Iname)
      .field("Inum", &ContentClickListener::Inum)
      .field("GetItemControllerObj", &ContentClickListener::GetItemControllerObj)
      .method("OnClick", &ContentClickListener::OnClick);
}

}  // namespace game
