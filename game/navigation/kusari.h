#pragma once
// An elevator's chain: moves against the cabin, at five sixths of its height change.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class Kusari : public engine::Component {
 public:
  engine::ObjectRef Kusari_Obj;
  engine::ObjectRef EV_Obj;
  engine::Vec3 kusariPos_ex{0.0f};

  void start() override;
  void update() override;

  static void describe(engine::ClassBuilder<Kusari>& c);
};

}  // namespace game
