#pragma once
// Sits on each icon of the inventory strip and hands a tap on it to the
// inventory with the item's name and strip position.

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class ContentClickListener : public engine::Component {
 public:
  std::string Iname;
  int Inum = -1;
  engine::ObjectRef GetItemControllerObj;

  void OnClick();

  static void describe(engine::ClassBuilder<ContentClickListener>& c);
};

}  // namespace game
