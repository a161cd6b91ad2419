#pragma once
// An elevator cabin riding between two stops with the camera: the ride
// button, the ride panel, and the stop saved as soon as a ride starts.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class MainCameraController;

namespace elevator {
inline constexpr std::string_view kGoing = "going";
inline constexpr std::string_view kStop = "stop";
inline constexpr float kRideSeconds = 2.0f;
}  // namespace elevator

class EvController : public engine::Component {
 public:
  int EV_Bangou = 0;
  engine::Vec3 EvPos1{0.0f};
  engine::Vec3 EvPos2{0.0f};
  float evMoveTime = elevator::kRideSeconds;
  float evMoveTimer = 0.0f;
  float evMoveRate = 0.0f;
  int nowPosNum = 0;
  std::string Going{elevator::kStop};
  engine::ObjectRef Panel_EV_move;
  engine::ObjectRef GameControllerObj;
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef MusicControllerObj;
  engine::ObjectRef MainCameraObj;
  engine::Vec3 targetPos{0.0f};
  engine::Vec3 nowPos{0.0f};
  float cameraMoveTime_syoki = 0.0f;

  void start() override;
  void update() override;
  void OnClickButton_EVgo();

  bool atRest() const { return Going == elevator::kStop; }
  // Its start step has run and taken the camera's glide time.
  bool ready() const { return cameraMoveTime_syoki > 0.0f; }

  static void describe(engine::ClassBuilder<EvController>& c);

 private:
  engine::ComponentRef<MainCameraController> camera_;  // found by tag at start
  MainCameraController* camera() const;
  void placeAtSavedStop();
  void ride(float dt);
  void rest();
  void showPanel(bool on) const;
};

}  // namespace game
