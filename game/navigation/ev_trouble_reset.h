#pragma once
// Once per game scene start, while the elevator is still broken, sends the
// cabin to the stop that matches the room the saved game left the player in.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace elevator {
inline constexpr std::string_view kCorrected = "Zumi";
// The rooms above and beside the upper stop.
inline constexpr int kUpperRoom = 14;
inline constexpr int kShaftRoom = 13;
}  // namespace elevator

class EvTrouble_Reset : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef EvObj;
  engine::ObjectRef targetSystemObj;
  std::string ChouseiZumi;

  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<EvTrouble_Reset>& c);

 private:
  void correct() const;
};

}  // namespace game
