#pragma once
// Loose parts that burst apart once, a second after the scene starts, each
// pushed along one of four level directions picked at random.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace scatter {
inline constexpr float kDelaySeconds = 1.0f;
inline constexpr float kImpulse = 5.0f;
}  // namespace scatter

class Test : public engine::Component, public SceneDataChecked {
 public:
  std::vector<engine::ObjectRef> parts;

  void update() override;
  bool burst() const { return goBomb == 1; }

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<Test>& c);

 private:
  void scatterParts();

  int goBomb = 0;
  float timer = 0.0f;
};

}  // namespace game
