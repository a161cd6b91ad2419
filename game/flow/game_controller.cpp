/*
 * Decides which rooms, doors and music are active. start() restores the doors and boxes saved as
 * opened and takes the current room from the camera controller; after that update() watches
 * NowRoomNum and doorOpenON and calls RoomOnOff() when either asks for it. RoomOnOff() works
 * everything out afresh from the current room number and the state of the door locks, so a change
 * to either shows only after its next call.
 */
#include "game/flow/game_controller.h"

#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/ui/text_label.h"
#include "game/flow/progress_store.h"
#include "game/locks/lock.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/room_id.h"
#include "game/navigation/t_door.h"

namespace game {

namespace {

// Every lock component on a restored object is marked: boxes and mechanisms
// also take their after-opening close-up for every later zoom.
template <class L>
void restoreLocksOn(const engine::Object& object) {
  for (const auto& component : object.components())
    if (auto* lock = dynamic_cast<L*>(component.get())) lock->restoreOpened();
}

// Names are compared exactly, and objects sharing a listed name are all restored.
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
    // Set alike so that the first pass of evaluateRooms() sees no room change; selectMusic() below
    // needs the number too.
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
  // Only active doors are found, so this has to run before RoomOnOff() switches off the doors away
  // from the current room.
  for (engine::Object* door : scene().findAllActiveWithTag("Door")) {
    if (nameListed(*door, names)) restoreLocksOn<DoorLock>(*door);
  }
}

void GameController::restoreBoxes() {
  const std::string saved = engine().prefs().getString(progress::kOpenBox);
  engine().log().info(std::string(flow::kBoxLogPrefix) + saved);
  const std::vector<std::string> names = progress::decodeList(saved);
  for (engine::Object* box : scene().findAllActiveWithTag("Box")) {
    if (nameListed(*box, names)) restoreLocksOn<BoxLock>(*box);
  }
}

void GameController::turnSky() {
  // Scaled by the frame time, so _anglePerFrame is in effect the turn per second.
  _rot += _anglePerFrame * engine().clock().deltaTime();
  if (const engine::MaterialRef& sky = scene().renderSettings().sky) sky->setFloat(flow::kSkyRotation, _rot);
}

// Rooms are evaluated only once the camera, the inventory and every elevator
// have reported their start; from then on on every room change or door request.
void GameController::evaluateRooms() {
  const int ready = EvRoom_Num + 2;
  const int count = OtherMainScriptsStartCount;
  // With EvRoom_Num 3, counts up to 4 wait, 5 triggers the first evaluation and is raised to 6,
  // which marks it done. Any other count stops evaluation, so nothing may add to it afterwards.
  if (count == ready) {
    RoomOnOff();
    OtherMainScriptsStartCount = ready + 1;
  }
  if (count != ready && count != ready + 1) return;
  if (NowRoomNum != ZenRoomNum) {
    RoomOnOff();
    ZenRoomNum = NowRoomNum;
  }
  // Both requests do the same: RoomOnOff() reads the locks, not the request. One made too early
  // stays set until the scripts are ready.
  if (doorOpenON == flow::kDoorRequestOn || doorOpenON == flow::kDoorRequestOff) {
    RoomOnOff();
    doorOpenON.clear();
  }
}

void GameController::quitOnBackKey() {
  engine::DeviceServices& device = engine().device();
  if (device.platform() == engine::Platform::Android && device.backKeyPressed()) device.quit();
}

// Null for a number out of range, an empty entry or an object without Room_ID.
Room_ID* GameController::room(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= RoomObjs.size()) return nullptr;
  const engine::ObjectRef& roomObj = RoomObjs[static_cast<std::size_t>(number)];
  return roomObj ? roomObj->getComponent<Room_ID>() : nullptr;
}

void GameController::showRoom(int number, bool shown) {
  // The numbers also come from door locks, which may name a room outside the list; those are
  // ignored.
  if (number < 0 || static_cast<std::size_t>(number) >= RoomObjs.size()) return;
  if (Room_or_Objects_OFF == flow::kHideRooms) {
    setActive(RoomObjs[static_cast<std::size_t>(number)], shown);
  } else if (Room_or_Objects_OFF == flow::kHideObjects) {
    if (const Room_ID* r = room(number)) setActive(r->Objects_inRoom, shown);
  }
}

bool GameController::roomShown(int number) const {
  // No range check: the caller has to pass an index within RoomObjs.
  const engine::ObjectRef& roomObj = RoomObjs[static_cast<std::size_t>(number)];
  return roomObj && roomObj->activeSelf();
}

// The rooms a door joins and whether it stands open, from its lock component.
std::optional<GameController::DoorLink> GameController::doorLink(const engine::ObjectRef& door) const {
  const DoorLock* lock = door ? door->getComponent<DoorLock>() : nullptr;
  if (!lock) return std::nullopt;
  return DoorLink{lock->gimmick, lock->roomNumA, lock->roomNumB};
}

void GameController::RoomOnOff() {
  const int roomCount = static_cast<int>(RoomObjs.size());
  // Hides all rooms but the current one; the next loop brings back those behind its open doors.
  for (int i = 0; i < roomCount; ++i) showRoom(i, i == NowRoomNum);
  for (const engine::ObjectRef& door : DoorObjs) {
    const std::optional<DoorLink> link = doorLink(door);
    if (!link || link->gimmick == 0 || !link->joins(NowRoomNum)) continue;
    showRoom(link->roomNumA, true);
    showRoom(link->roomNumB, true);
  }
  for (const engine::ObjectRef& door : DoorObjs)
    if (const std::optional<DoorLink> link = doorLink(door)) setActive(door, link->joins(NowRoomNum));
  // With kHideRooms, in room 2 with an open door to 3, rooms 2 and 3 are shown. A closed door from
  // 3 to 4 is switched off above and on again here, because room 3 is visible; one from 4 to 5
  // stays off.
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
  // The language doubles as the index into RoomName; without a matching name the label keeps its
  // old text.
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
  // The chosen track is left out of the switching off, so it is not interrupted.
  for (int i = 0; i < 4; ++i)
    if (i != track) setActive(*music[static_cast<std::size_t>(i)], false);
  setActive(*music[static_cast<std::size_t>(track)], true);
}

void GameController::describe(engine::ClassBuilder<GameController>& c) {
  ZEPH_FIELD(c, RoomObjs);
  ZEPH_FIELD(c, DoorObjs);
  ZEPH_FIELD(c, TextRoomName);
  ZEPH_FIELD(c, Room_or_Objects_OFF);
  ZEPH_FIELD(c, EvRoom_Num);
  ZEPH_FIELD(c, BGM1obj);
  ZEPH_FIELD(c, BGM2obj);
  ZEPH_FIELD(c, BGM3obj);
  ZEPH_FIELD(c, BGM4obj);
  ZEPH_FIELD(c, NowRoomNum);
  ZEPH_FIELD(c, ZenRoomNum);
  ZEPH_FIELD(c, doorOpenON);
  ZEPH_FIELD(c, OtherMainScriptsStartCount);
  // start() replaces this reference and the next with what it finds by tag.
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, _anglePerFrame);
  ZEPH_FIELD(c, _rot);
  ZEPH_METHOD(c, ContinueSet);
  ZEPH_METHOD(c, RoomOnOff);
}

}  // namespace game
