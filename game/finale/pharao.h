#pragma once
// A figure that rises to its final pose while its key box stands open,
// pausing whenever the box is not, and is done once it has arrived.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace figure {
inline constexpr std::string_view kDown = "DN";
inline constexpr std::string_view kUp = "UP";
}  // namespace figure

class Pharao : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef Pharao_Obj;
  engine::ObjectRef target_Box_Obj;
  engine::Vec3 targetPos{0.0f};
  engine::Vec3 targetRote{0.0f};
  float Pspeed = 0.0f;
  float Rspeed = 0.0f;

  void update() override;
  bool risen() const { return UpOK == figure::kUp; }

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<Pharao>& c);

 private:
  bool boxOpen() const;

  std::string UpOK{figure::kDown};
};

}  // namespace game
