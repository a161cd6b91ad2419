#pragma once
// The game scene's coordinator: keeps the screen awake, restores the opened
// doors and boxes, shows only the current room and the rooms seen through its
// open doors, names the room, picks the room music, turns the sky and quits
// on the Android back key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}

namespace game {

namespace flow {
inline constexpr std::string_view kHideRooms = "Room";  // Room_or_Objects_OFF
inline constexpr std::string_view kHideObjects = "Objects";
inline constexpr std::string_view kDoorRequestOn = "ON";  // doorOpenON
inline constexpr std::string_view kDoorRequestOff = "OFF";
inline constexpr std::string_view kOpenDone = "done";  // OpenZumi
inline constexpr std::string_view kSkyRotation = "_Rotation";
inline constexpr std::string_view kDoorLogPrefix = "Door:";
inline constexpr std::string_view kBoxLogPrefix = "Box:";
}  // namespace flow

class Room_ID;

class GameController : public engine::Component {
 public:
  std::vector<engine::ObjectRef> RoomObjs;
  std::vector<engine::ObjectRef> DoorObjs;
  engine::ComponentRef<engine::TextLabel> TextRoomName;
  std::string Room_or_Objects_OFF{flow::kHideObjects};
  int EvRoom_Num = 0;
  engine::ObjectRef BGM1obj;
  engine::ObjectRef BGM2obj;
  engine::ObjectRef BGM3obj;
  engine::ObjectRef BGM4obj;
  int NowRoomNum = -1;
  int ZenRoomNum = -1;
  std::string doorOpenON;
  int OtherMainScriptsStartCount = 0;
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef GetItemControllerObj;
  float _anglePerFrame = -1.0f;
  float _rot = 0.0f;

  void start() override;
  void update() override;

  // Restores the opened doors and boxes from the saved lists.
  void ContinueSet();
  // Shows the current room and those behind its open doors, with their doors.
  void RoomOnOff();

  static void describe(engine::ClassBuilder<GameController>& c);

 private:
  struct DoorLink {
    int gimmick = 0;
    int roomNumA = -1;
    int roomNumB = -1;
    bool joins(int room) const { return roomNumA == room || roomNumB == room; }
  };
  std::optional<DoorLink> doorLink(const engine::ObjectRef& door) const;
  Room_ID* room(int number) const;
  void showRoom(int number, bool shown);
  bool roomShown(int number) const;
  void restoreDoors();
  void restoreBoxes();
  void showRoomName();
  void selectMusic();
  void turnSky();
  void evaluateRooms();
  void quitOnBackKey();
};

}  // namespace game
