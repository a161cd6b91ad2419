#pragma once
// The compass: two screen images turned against the camera's heading, so
// that they keep their direction in the world.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class DirectionController : public engine::Component {
 public:
  engine::ObjectRef MainCameraObj;
  engine::ObjectRef ImageDirection2_Obj;
  engine::ObjectRef ImageDirection3_Obj;
  engine::Vec3 ZenMainCameraRote{0.0f};

  void update() override;

  static void describe(engine::ClassBuilder<DirectionController>& c);
};

}  // namespace game
