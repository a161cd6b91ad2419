#include "game/flow/game_controller.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/ui/text_label.h"
#include "game/flow/peer_fields.h"
#include "game/flow/progress_store.h"
#include "game/navigation/item_zoom.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/room_id.h"

namespace game {

namespace {

// The lock components that a restored door or box may carry, in the order they are marked.
constexpr std::array<std::string_view, 3> kDoorLocks = {"tDoor_Pass_Open", "tDoor_Key_Open", "tDoor_Not_Open"};
constexpr std::array<std::string_view, 7> kBoxLocks = {"tBox_Pass_Open",   "tBox_Key_Open",    "tBox_Not_Open",
                                                       "System_Pass_Open", "System_Item_Open", "System_Not_Open",
                                                       "System_Others_Open"};

void markOpened(engine::Component* lock) {
  if (std::string* openZumi = stringField(lock, "OpenZumi")) *openZumi = flow::kOpenDone;
}

// An opened box is zoomed onto at its after-opening close-up from now on.
void useAfterOpeningCloseUp(engine::Component* lock, Item_Zoom* zoom) {
  if (!zoom) return;
  if (const engine::Vec3* pos = vec3Field(lock, "cameraPosZoom_afterSeikai")) zoom->cameraPosZoom = *pos;
  if (const engine::Vec3* rote = vec3Field(lock, "cameraRoteZoom_afterSeikai")) zoom->cameraRoteZoom = *rote;
}

bool nameListed(const engine::Object& object, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (object.name() == name) return true;
  return false;
}

void setActive(const engine::ObjectRef& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void GameController::start() {
  engine().device().setNeverSleep(true);
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  GetItemControllerObj = scene().findWithTag("GetItemController");
  if (const MainCameraController* cam = cameraControllerOf(MainCameraControllerObj)) {
    NowRoomNum = cam->roomNum;
    ZenRoomNum = cam->roomNum;
  }
  ContinueSet();
  selectMusic();
}

void GameController::update() {
  turnSky();
  evaluateRooms();
  quitOnBackKey();
}

void GameController::ContinueSet() {
  restoreDoors();
  restoreBoxes();
}

void GameController::restoreDoors() {
  const std::string saved = engine().prefs().getString(progress::kOpenDoor);
  engine().log().info(std::string(flow::kDoorLogPrefix) + saved);
  const std::vector<std::string> names = progress::decodeList(saved);
  for (engine::Object* door : scene().findAllActiveWithTag("Door")) {
    if (!nameListed(*door, names)) continue;
    for (const std::string_view lockClass : kDoorLocks) markOpened(findComponentNamed(*door, lockClass));
  }
}

void GameController::restoreBoxes() {
  const std::string saved = engine().prefs().getString(progress::kOpenBox);
  engine().log().info(std::string(flow::kBoxLogPrefix) + saved);
  const std::vector<std::string> names = progress::decodeList(saved);
  for (engine::Object* box : scene().findAllActiveWithTag("Box")) {
    if (!nameListed(*box, names)) continue;
    for (const std::string_view lockClass : kBoxLocks) {
      engine::Component* lock = findComponentNamed(*box, lockClass);
      if (!lock) continue;
      markOpened(lock);
      useAfterOpeningCloseUp(lock, box->getComponent<Item_Zoom>());
    }
  }
}

void GameController::turnSky() {
  _rot += _anglePerFrame * engine().clock().deltaTime();
  if (const engine::MaterialRef& sky = scene().renderSettings().sky) sky->setFloat(flow::kSkyRotation, _rot);
}

// Rooms are evaluated only once the camera, the inventory and every elevator
// have reported their start; from then on on every room change or door request.
void GameController::evaluateRooms() {
  const int ready = EvRoom_Num + 2;
  const int count = OtherMainScriptsStartCount;
  if (count == ready) {
    RoomOnOff();
    OtherMainScriptsStartCount = ready + 1;
  }
  if (count != ready && count != ready + 1) return;
  if (NowRoomNum != ZenRoomNum) {
    RoomOnOff();
    ZenRoomNum = NowRoomNum;
  }
  if (doorOpenON == flow::kDoorRequestOn || doorOpenON == flow::kDoorRequestOff) {
    RoomOnOff();
    doorOpenON.clear();
  }
}

void GameController::quitOnBackKey() {
  engine::DeviceServices& device = engine().device();
  if (device.platform() == engine::Platform::Android && device.backKeyPressed()) device.quit();
}

Room_ID* GameController::room(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= RoomObjs.size()) return nullptr;
  const engine::ObjectRef& roomObj = RoomObjs[static_cast<std::size_t>(number)];
  return roomObj ? roomObj->getComponent<Room_ID>() : nullptr;
}

void GameController::showRoom(int number, bool shown) {
  if (number < 0 || static_cast<std::size_t>(number) >= RoomObjs.size()) return;
  if (Room_or_Objects_OFF == flow::kHideRooms) {
    setActive(RoomObjs[static_cast<std::size_t>(number)], shown);
  } else if (Room_or_Objects_OFF == flow::kHideObjects) {
    if (const Room_ID* r = room(number)) setActive(r->Objects_inRoom, shown);
  }
}

bool GameController::roomShown(int number) const {
  const engine::ObjectRef& roomObj = RoomObjs[static_cast<std::size_t>(number)];
  return roomObj && roomObj->activeSelf();
}

// The rooms a door joins and whether it stands open, from its lock component.
std::optional<GameController::DoorLink> GameController::doorLink(const engine::ObjectRef& door) const {
  if (!door) return std::nullopt;
  for (const std::string_view lockClass : kDoorLocks) {
    engine::Component* lock = findComponentNamed(*door, lockClass);
    const int* a = intField(lock, "roomNumA");
    const int* b = intField(lock, "roomNumB");
    if (!a || !b) continue;
    const int* gimmick = intField(lock, "gimmick");
    return DoorLink{gimmick ? *gimmick : 0, *a, *b};
  }
  return std::nullopt;
}

void GameController::RoomOnOff() {
  const int roomCount = static_cast<int>(RoomObjs.size());
  for (int i = 0; i < roomCount; ++i) showRoom(i, i == NowRoomNum);
  for (const engine::ObjectRef& door : DoorObjs) {
    const std::optional<DoorLink> link = doorLink(door);
    if (!link || link->gimmick == 0 || !link->joins(NowRoomNum)) continue;
    showRoom(link->roomNumA, true);
    showRoom(link->roomNumB, true);
  }
  for (const engine::ObjectRef& door : DoorObjs)
    if (const std::optional<DoorLink> link = doorLink(door)) setActive(door, link->joins(NowRoomNum));
  for (int i = 0; i < roomCount; ++i) {
    if (!roomShown(i)) continue;
    for (const engine::ObjectRef& door : DoorObjs) {
      const std::optional<DoorLink> link = doorLink(door);
      if (link && link->joins(i)) setActive(door, true);
    }
  }
  showRoomName();
  selectMusic();
}

void GameController::showRoomName() {
  const int language = engine().prefs().getInt(progress::kLanguage);
  if (language != 0 && language != 1) return;
  const Room_ID* r = room(NowRoomNum);
  engine::TextLabel* label = TextRoomName.get();
  if (!r || !label || static_cast<std::size_t>(language) >= r->RoomName.size()) return;
  label->text = r->RoomName[static_cast<std::size_t>(language)];
}

// Rooms 0 and 2 share the first track, 4 and 6 the second, 8 has the third,
// every other room the fourth. A track already playing keeps playing.
void GameController::selectMusic() {
  int track = 3;
  if (NowRoomNum == 0 || NowRoomNum == 2) track = 0;
  else if (NowRoomNum == 4 || NowRoomNum == 6) track = 1;
  else if (NowRoomNum == 8) track = 2;
  const std::array<const engine::ObjectRef*, 4> music = {&BGM1obj, &BGM2obj, &BGM3obj, &BGM4obj};
  for (int i = 0; i < 4; ++i)
    if (i != track) setActive(*music[static_cast<std::size_t>(i)], false);
  setActive(*music[static_cast<std::size_t>(track)], true);
}

void GameController::describe(engine::ClassBuilder<GameController>& c) {
  using G = GameController;
  c.field("RoomObjs", &G::RoomObjs)
      .field("DoorObjs", &G::DoorObjs)
      .field("TextRoomName", &G::TextRoomName)
      .field("Room_or_Objects_OFF", &G::Room_or_Objects_OFF)
      .field("EvRoom_Num", &G::EvRoom_Num)
      .field("BGM1obj", &G::BGM1obj)
      .field("BGM2obj", &G::BGM2obj)
      .field("BGM3obj", &G::BGM3obj)
      .field("BGM4obj", &G::BGM4obj)
      .field("NowRoomNum", &G::NowRoomNum)
      .field("ZenRoomNum", &G::ZenRoomNum)
      .field("doorOpenON", &G::doorOpenON)
      .field("OtherMainScriptsStartCount", &G::OtherMainScriptsStartCount)
      .field("MainCameraControllerObj", &G::MainCameraControllerObj)
      .field("GetItemControllerObj", &G::GetItemControllerObj)
      .field("_anglePerFrame", &G::_anglePerFrame)
      .field("_rot", &G::_rot)
      .method("ContinueSet", &G::ContinueSet)
      .method("RoomOnOff", &G::RoomOnOff);
}

}  // namespace game
