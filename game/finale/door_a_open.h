#pragma once
// A door whose animation starts when anything enters the trigger volume on its object.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/trigger_volume.h"

namespace game {

inline constexpr std::string_view kDoorATrigger = "DoorATrigger";

class DoorAOpen : public engine::Component, public engine::TriggerListener {
 public:
  void onTriggerEnter(engine::BoxCollider& entering) override;

  static void describe(engine::ClassBuilder<DoorAOpen>&) {}
};

}  // namespace game
