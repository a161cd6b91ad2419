#pragma once
// What the inventory needs to show an item and to make it from two others.
// Pure scene data: no behaviour of its own.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class Item_ID : public engine::Component {
 public:
  engine::PictureRef ItemIcon;
  // Element 0 Japanese, element 1 English; with fewer than two, no comment shows.
  std::vector<std::string> ItemComments;
  // The two source items of an item made by combining, in either order.
  engine::ObjectRef former1_Obj;
  engine::ObjectRef former2_Obj;

  // The comment for a "Key_Language" value, or "" when there is none.
  std::string comment(int language) const;

  static void describe(engine::ClassBuilder<Item_ID>& c);
};

}  // namespace game
