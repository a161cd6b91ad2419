/*
 * Picks an item's comment by language number; a list holding a single comment gives an empty
 * string even for language 0.
 */
#include "game/inventory/item_id.h"

namespace game {

std::string Item_ID::comment(int language) const {
  if (ItemComments.size() < 2) return {};
  if (language == 0) return ItemComments[0];
  if (language == 1) return ItemComments[1];
  return {};
}

void Item_ID::describe(engine::ClassBuilder<Item_ID>& c) {
  ZEPH_FIELD(c, ItemIcon);
  ZEPH_FIELD(c, ItemComments);
  ZEPH_FIELD(c, former1_Obj);
  ZEPH_FIELD(c, former2_Obj);
}

}  // namespace game
