#include "game/inventory/item_id.h"

namespace game {

std::string Item_ID::comment(int language) const {
  if (ItemComments.size() < 2) return {};
  if (language == 0) return ItemComments[0];
  if (language == 1) return ItemComments[1];
  return {};
}

void Item_ID::describe(engine::ClassBuilder<Item_ID>& c) {
  c.field("ItemIcon", &Item_ID::ItemIcon)
      .field("ItemComments", &Item_ID::ItemComments)
      .field("former1_Obj", &Item_ID::former1_Obj)
      .field("former2_Obj", &Item_ID::former2_Obj);
}

}  // namespace game
