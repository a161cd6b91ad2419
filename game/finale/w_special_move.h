#pragma once
// A pair of objects that walk their waypoints one second after a set of item
// mechanisms has finished, and rest on their last waypoints.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace mover {
inline constexpr int kWaiting = 0;
inline constexpr int kDelay = 1;
inline constexpr int kMoving = 2;
inline constexpr float kDelaySeconds = 1.0f;
}  // namespace mover

// Counts a second out on timer; true (and timer back at 0) once it has passed.
bool secondPassed(float& timer, float dt);

class wSpecial_Move : public engine::Component, public SceneDataChecked {
 public:
  std::vector<engine::ObjectRef> System_Item_OpenChecks;
  engine::ObjectRef SystemMove_Obj;
  engine::ObjectRef SystemMove_Obj2;
  float SM_Pspeed = 3.0f;
  float SM_Rspeed = 5.0f;
  std::vector<engine::Vec3> SystemMove_Obj_Pos;
  std::vector<engine::Vec3> SystemMove_Obj_Rota;
  std::string SystemMove_Obj_Kesu{"Kesu"};
  std::vector<engine::Vec3> SystemMove_Obj2_Pos;
  std::vector<engine::Vec3> SystemMove_Obj2_Rota;
  std::string SystemMove_Obj2_Kesu{"NO"};

  void start() override;
  void update() override;

  int waypointIndex() const { return SMnum; }
  int state() const { return open_anime; }

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<wSpecial_Move>& c);

 private:
  void walk(float dt);

  int SMnum = 0;
  int open_anime = mover::kWaiting;
  float timer = 0.0f;
  engine::ObjectRef MusicControllerObj;
};

}  // namespace game
