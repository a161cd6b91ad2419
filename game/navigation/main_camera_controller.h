#pragma once
// The camera: its pose at the room viewpoints and close-ups, the glides
// between them, the navigation buttons that fit the moment, and the save of
// the current room and viewpoint.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/navigation/room_id.h"

namespace game {

class GameController;

namespace camera {
inline constexpr std::string_view kZoomOn = "ON";
inline constexpr std::string_view kZoomOff = "OFF";
inline constexpr std::string_view kGoing = "going";
inline constexpr std::string_view kStop = "stop";
inline constexpr std::string_view kRePlace = "RePlace";
inline constexpr std::string_view kPlaced = "---";
inline constexpr std::string_view kFinish = "finish";
inline constexpr std::string_view kEvMoveYes = "YES";
inline constexpr std::string_view kEvMoveNo = "NO";

inline constexpr int kMoveByDistance = 1;  // CameraMoveType; 0 takes the move-speed setting
inline constexpr float kGlideUnitsPerSecond = 18.0f;
inline constexpr float kNormalGlide = 0.4f;
inline constexpr float kFastGlide = 0.25f;
inline constexpr float kVeryFastGlide = 0.1f;
}  // namespace camera

class MainCameraController : public engine::Component {
 public:
  engine::ObjectRef MainCameraObj;
  engine::ObjectRef Button_MoveLObj;
  engine::ObjectRef Button_MoveRObj;
  engine::ObjectRef Button_BeforeObj;
  engine::ObjectRef Button_Turn_inEVObj;
  std::vector<engine::ObjectRef> RoomObjs;
  int roomNum = 0;
  int roomZenNum = 0;
  int cameraPosNum = 0;
  std::string cameraZoom{camera::kZoomOff};
  engine::Vec3 cameraPos{0.0f};
  engine::Vec3 cameraRote{0.0f};
  engine::Vec3 cameraPos_Before{0.0f};
  engine::Vec3 cameraRote_Before{0.0f};
  int CameraMoveType = 0;
  float cameraMoveTime = camera::kNormalGlide;
  float cameraMoveTimer = 0.0f;
  float cameraMoveRate = 0.0f;
  std::string Going{camera::kStop};
  std::string For_RePlace{camera::kRePlace};
  std::string Finish;
  engine::ObjectRef GetItemControllerObj;
  engine::ObjectRef GameControllerObj;
  std::string EvMove{camera::kEvMoveNo};

  void start() override;
  void update() override;

  void OnClickButton_MoveL();
  void OnClickButton_MoveR();
  void OnClickButton_ZoomBefore();
  void OnClickButton_Turn_inEV();
  void MoveGo_inEV();
  void OnClickButton_MoveRoom();
  void Hozon_Now_RoomPos();

  // Starts a glide to a pose relative to the current room, from wherever the camera is.
  void glideTo(const engine::Vec3& position, const engine::Vec3& rotation);
  // Starts the close-up glide onto target (offset from its local position) and enters the close-up.
  void zoomOnto(const engine::Object& target, const engine::Vec3& offset, const engine::Vec3& rotation);

  bool atRest() const { return Going == camera::kStop; }
  bool zoomed() const { return cameraZoom == camera::kZoomOn; }
  Room_ID* room(int number) const;
  Room_ID* currentRoom() const { return room(roomNum); }

  static void describe(engine::ClassBuilder<MainCameraController>& c);

 private:
  GameController* gameController() const;
  std::optional<Viewpoint> viewpointOf(int room, int index) const;
  void placeOnSavedViewpoint();
  bool glideToViewpoint();
  void turnTo(int index);
  void updateGlideTime();
  void moveCamera();
  void updateButtons();
  void allButtonsOff();
  bool itemEnlarged() const;
};

// The camera controller on the object, or null.
MainCameraController* cameraControllerOf(const engine::ObjectRef& object);

}  // namespace game
