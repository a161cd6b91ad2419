#pragma once
// A warp point: shown once its mechanism has been used; a tap lifts the
// camera over it, starts the spinning screen effect and, one second after
// the camera has come to rest, moves the player to another room.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace warping {
inline constexpr float kRise = 2.5f;
inline constexpr float kCueDelay = 0.6f;
inline constexpr float kRestBeforeMove = 1.0f;
}  // namespace warping

class warp : public engine::Component, public SceneDataChecked {
 public:
  int roomNumNow = 0;
  int roomNumNext = 0;
  int cameraPosNumNext = 0;
  engine::ObjectRef MyForm;
  engine::ObjectRef SystemDone_Obj;
  engine::ObjectRef WarpEffect_Obj;
  int syutsugenON = 0;
  int warpMode = 0;
  engine::Vec3 MyWarpPos{0.0f};
  float timer = 0.0f;
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef MusicControllerObj;

  void start() override;
  void update() override;

  void WarpToZone();
  void WarpRoomToRoom();
  void warpMusic();

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<warp>& c);

 private:
  void show(bool on);
  void followMechanism();
  void travel();
};

}  // namespace game
