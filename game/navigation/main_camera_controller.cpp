/*
 * Drives one camera object from a start pose to a target pose, with the target held relative to
 * the current room. Buttons and other components only choose a target through glideTo() and reset
 * the timer; update() then settles the glide time, advances the timer, poses the camera and last
 * fits the buttons to the result. Going is set while posing, and the click handlers refuse to act
 * unless it says the camera is at rest. roomNum and cameraPosNum name the viewpoint to return to
 * and are what gets saved, so a close-up leaves them alone.
 */
#include "game/navigation/main_camera_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/inventory/get_item_controller.h"

namespace game {

namespace {

bool isOn(const engine::ObjectRef& button) { return button && button->activeSelf(); }

void setOn(const engine::ObjectRef& button, bool on) {
  if (button) button->setActive(on);
}

std::string pair(int room, int index) {
  return "room " + std::to_string(room) + ", viewpoint " + std::to_string(index);
}

}  // namespace

MainCameraController* cameraControllerOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<MainCameraController>() : nullptr;
}

// Null for a number outside RoomObjs, an empty entry or an object without a Room_ID. The sign is
// tested before the cast, which would turn -1 into a huge index.
Room_ID* MainCameraController::room(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= RoomObjs.size()) return nullptr;
  const engine::ObjectRef& roomObj = RoomObjs[static_cast<std::size_t>(number)];
  return roomObj ? roomObj->getComponent<Room_ID>() : nullptr;
}

GameController* MainCameraController::gameController() const {
  return GameControllerObj ? GameControllerObj->getComponent<GameController>() : nullptr;
}

std::optional<Viewpoint> MainCameraController::viewpointOf(int roomNumber, int index) const {
  const Room_ID* r = room(roomNumber);
  return r ? r->viewpoint(index) : std::nullopt;
}

void MainCameraController::start() {
  setOn(Button_BeforeObj, false);
  setOn(Button_Turn_inEVObj, false);
  GetItemControllerObj = scene().findWithTag("GetItemController");
  GameControllerObj = scene().findWithTag("GameController");
  GameController* game = gameController();
  // The room list has to be in place before placeOnSavedViewpoint() looks up the saved pair.
  if (game) RoomObjs = game->RoomObjs;
  roomNum = engine().prefs().getInt(progress::kNowRoomNum);
  cameraPosNum = engine().prefs().getInt(progress::kNowCameraPosNum);
  placeOnSavedViewpoint();
  if (game) ++game->OtherMainScriptsStartCount;
}

// The store can hold indices this scene does not have (an older scene, a
// hand-edited file): those start the game at the first viewpoint of room 0.
void MainCameraController::placeOnSavedViewpoint() {
  std::optional<Viewpoint> saved = viewpointOf(roomNum, cameraPosNum);
  if (!saved) {
    engine().log().warning("Saved " + pair(roomNum, cameraPosNum) +
                           " is not in this scene; starting in room 0 at viewpoint 0");
    roomNum = 0;
    cameraPosNum = 0;
    saved = viewpointOf(0, 0);
  }
  // Without even a viewpoint 0 in room 0, the pose fields keep the values they had.
  if (!saved) return;
  cameraPos = cameraPos_Before = saved->position;
  cameraRote = cameraRote_Before = saved->rotation;
}

void MainCameraController::update() {
  updateGlideTime();
  cameraMoveTimer += engine().clock().deltaTime();
  // Jumps straight to the target: a timer equal to the glide time gives rate 1 in moveCamera(), so
  // the start pose has no effect. This must follow updateGlideTime(), which can still change the
  // time copied here.
  if (For_RePlace == camera::kRePlace) {
    cameraMoveTimer = cameraMoveTime;
    For_RePlace = camera::kPlaced;
  }
  moveCamera();
  updateButtons();
}

void MainCameraController::updateGlideTime() {
  if (CameraMoveType == 0) {
    // During an elevator ride the time given by the elevator stands. A setting outside 0 to 2 also
    // leaves the time as it is.
    if (EvMove == camera::kEvMoveNo) {
      switch (engine().prefs().getInt(progress::kMoveSpeed)) {
        case 0: cameraMoveTime = camera::kNormalGlide; break;
        case 1: cameraMoveTime = camera::kFastGlide; break;
        case 2: cameraMoveTime = camera::kVeryFastGlide; break;
        default: break;
      }
    }
    // Placed after the setting so that it overrides both the setting and a ride's time.
    if (Finish == camera::kFinish) cameraMoveTime = camera::kNormalGlide;
    return;
  }
  if (CameraMoveType == camera::kMoveByDistance) {
    const Room_ID* r = currentRoom();
    const engine::Vec3 roomPos = r ? r->roomPos : engine::Vec3(0.0f);
    // glideTo() takes cameraPos_Before from the camera itself, with the room's position already in
    // it, while cameraPos lacks it; hence the sum. The start stays fixed during a glide, so a path
    // of 9 units keeps a steady 0.5 s.
    cameraMoveTime = engine::distance(cameraPos_Before, roomPos + cameraPos) / camera::kGlideUnitsPerSecond;
  }
}

void MainCameraController::moveCamera() {
  const Room_ID* r = currentRoom();
  const engine::Vec3 target = (r ? r->roomPos : engine::Vec3(0.0f)) + cameraPos;
  engine::Object* cam = MainCameraObj.get();
  if (cameraMoveTimer <= cameraMoveTime) {
    // A zero duration (a glide onto the pose the camera stands on) is complete at once.
    cameraMoveRate = cameraMoveTime > 0.0f ? engine::clamp01(cameraMoveTimer / cameraMoveTime) : 1.0f;
    if (cam) {
      cam->setLocalPosition(engine::lerpVector(cameraPos_Before, target, cameraMoveRate));
      cam->setLocalRotation(engine::slerpRotation(engine::rotationFromEuler(cameraRote_Before),
                                                  engine::rotationFromEuler(cameraRote), cameraMoveRate));
    }
    Going = camera::kGoing;
    return;
  }
  // Past the end the exact pose is written again on each frame, so a change made directly to the
  // camera object does not last; go through glideTo() instead.
  if (cam) {
    cam->setLocalPosition(target);
    cam->setLocalRotation(engine::rotationFromEuler(cameraRote));
  }
  Going = camera::kStop;
  // The ride's glide is over, so the move-speed setting governs the time again.
  if (EvMove == camera::kEvMoveYes) EvMove = camera::kEvMoveNo;
}

bool MainCameraController::itemEnlarged() const {
  const GetItemController* inventory = inventoryOf(GetItemControllerObj);
  return inventory && inventory->viewShown();
}

void MainCameraController::allButtonsOff() {
  for (const engine::ObjectRef* b : {&Button_MoveLObj, &Button_MoveRObj, &Button_BeforeObj, &Button_Turn_inEVObj})
    setOn(*b, false);
}

// The left button's own state records which set is showing, so the arrows and the back button are
// exchanged only when the close-up state changes. Later steps win: in a room with an EV_Obj only
// the turn button remains, whatever was chosen before.
void MainCameraController::updateButtons() {
  if (Finish == camera::kFinish) {
    allButtonsOff();
    return;
  }
  // Any other non-empty Finish freezes the buttons as they are.
  if (!Finish.empty()) return;
  if (cameraZoom == camera::kZoomOff && !isOn(Button_MoveLObj)) {
    setOn(Button_MoveLObj, true);
    setOn(Button_MoveRObj, true);
    setOn(Button_BeforeObj, false);
    setOn(Button_Turn_inEVObj, false);
  } else if (cameraZoom == camera::kZoomOn && isOn(Button_MoveLObj)) {
    setOn(Button_MoveLObj, false);
    setOn(Button_MoveRObj, false);
    setOn(Button_BeforeObj, true);
    setOn(Button_Turn_inEVObj, false);
  }
  // Once the item view closes, the left button is off outside a close-up, and the first branch
  // above brings the arrows back. In a close-up the left button is already off, so the back button
  // stays.
  if (itemEnlarged() && isOn(Button_MoveLObj)) allButtonsOff();
  const Room_ID* r = currentRoom();
  if (r && r->EV_Obj) {
    setOn(Button_MoveLObj, false);
    setOn(Button_MoveRObj, false);
    setOn(Button_BeforeObj, false);
    setOn(Button_Turn_inEVObj, true);
  }
}

// Starting from the camera's actual pose lets a glide be redirected halfway without a jump.
void MainCameraController::glideTo(const engine::Vec3& position, const engine::Vec3& rotation) {
  cameraPos = position;
  cameraRote = rotation;
  if (const engine::Object* cam = MainCameraObj.get()) {
    cameraPos_Before = cam->localPosition();
    cameraRote_Before = cam->localEulerAngles();
  }
  cameraMoveTimer = 0.0f;
}

void MainCameraController::zoomOnto(const engine::Object& target, const engine::Vec3& offset,
                                    const engine::Vec3& rotation) {
  // The target's local position is taken as room coordinates, and moveCamera() adds the room's
  // own. A target at (2, 1, 0) with offset (0, 0, -3) in a room at (20, 0, 0) puts the camera at
  // (22, 1, -3).
  glideTo(target.localPosition() + offset, rotation);
  cameraZoom = camera::kZoomOn;
}

// Glides to viewpoint cameraPosNum of room roomNum; false (and a log line)
// when the scene has no such viewpoint, so no list is read past its end.
bool MainCameraController::glideToViewpoint() {
  const std::optional<Viewpoint> target = viewpointOf(roomNum, cameraPosNum);
  if (!target) {
    engine().log().error("The camera has no " + pair(roomNum, cameraPosNum) + " to glide to");
    return false;
  }
  glideTo(target->position, target->rotation);
  return true;
}

// Turns to another viewpoint of the current room and saves; an index the
// room does not have leaves the camera where it is.
void MainCameraController::turnTo(int index) {
  // glideToViewpoint() reads cameraPosNum, so the new index is stored first and put back if the
  // glide is refused; only a glide that started is saved.
  const int from = cameraPosNum;
  cameraPosNum = index;
  if (!glideToViewpoint()) {
    cameraPosNum = from;
    return;
  }
  Hozon_Now_RoomPos();
}

void MainCameraController::OnClickButton_MoveL() {
  if (!atRest()) return;
  const Room_ID* r = currentRoom();
  if (!r || r->viewpointCount() == 0) return;
  // Wraps round: of 4 viewpoints, 0 leads to 3. A room without viewpoints is turned away above, as
  // it would give index -1 here.
  turnTo(cameraPosNum <= 0 ? r->viewpointCount() - 1 : cameraPosNum - 1);
}

void MainCameraController::OnClickButton_MoveR() {
  if (!atRest()) return;
  const Room_ID* r = currentRoom();
  if (!r || r->viewpointCount() == 0) return;
  // The same ring the other way: of 4 viewpoints, 3 leads to 0.
  turnTo(cameraPosNum >= r->viewpointCount() - 1 ? 0 : cameraPosNum + 1);
}

void MainCameraController::OnClickButton_ZoomBefore() {
  if (!atRest()) return;
  // zoomOnto() did not touch cameraPosNum, so it still names the viewpoint to go back to, and
  // there is nothing new to save.
  glideToViewpoint();
  cameraZoom = camera::kZoomOff;
}

namespace {

// Viewpoints 0 and 1 look out from one elevator stop, 2 and 3 from the other.
int turnInElevator(int index) {
  // Swaps the two views of one stop; an index outside the table comes back unchanged.
  static constexpr int kTurned[] = {1, 0, 3, 2};
  return index >= 0 && index < 4 ? kTurned[index] : index;
}

// Leads to the view two places on at the other stop, 0 to 2 and 1 to 3, and back again, so two
// rides end on the view they began with.
int rideElevator(int index) {
  static constexpr int kRidden[] = {2, 3, 0, 1};
  return index >= 0 && index < 4 ? kRidden[index] : index;
}

}  // namespace

void MainCameraController::OnClickButton_Turn_inEV() {
  if (!atRest()) return;
  turnTo(turnInElevator(cameraPosNum));
}

void MainCameraController::MoveGo_inEV() {
  if (!atRest()) return;
  turnTo(rideElevator(cameraPosNum));
  // Stays set until moveCamera() finds the glide finished.
  EvMove = camera::kEvMoveYes;
}

// Takes no destination: roomNum and cameraPosNum must already name it when this is called. A
// viewpoint the room does not have ends the move before the close-up, the game controller's room
// or the save is changed.
void MainCameraController::OnClickButton_MoveRoom() {
  if (!atRest()) return;
  if (!glideToViewpoint()) return;
  cameraZoom = camera::kZoomOff;
  if (GameController* game = gameController()) game->NowRoomNum = roomNum;
  Hozon_Now_RoomPos();
}

void MainCameraController::Hozon_Now_RoomPos() { progress::saveRoomPos(engine().prefs(), roomNum, cameraPosNum); }

void MainCameraController::describe(engine::ClassBuilder<MainCameraController>& c) {
  ZEPH_FIELD(c, MainCameraObj);
  ZEPH_FIELD(c, Button_MoveLObj);
  ZEPH_FIELD(c, Button_MoveRObj);
  ZEPH_FIELD(c, Button_BeforeObj);
  ZEPH_FIELD(c, Button_Turn_inEVObj);
  ZEPH_FIELD(c, RoomObjs);
  ZEPH_FIELD(c, roomNum);
  ZEPH_FIELD(c, roomZenNum);
  ZEPH_FIELD(c, cameraPosNum);
  ZEPH_FIELD(c, cameraZoom);
  ZEPH_FIELD(c, cameraPos);
  ZEPH_FIELD(c, cameraRote);
  ZEPH_FIELD(c, cameraPos_Before);
  ZEPH_FIELD(c, cameraRote_Before);
  ZEPH_FIELD(c, CameraMoveType);
  ZEPH_FIELD(c, cameraMoveTime);
  ZEPH_FIELD(c, cameraMoveTimer);
  ZEPH_FIELD(c, cameraMoveRate);
  ZEPH_FIELD(c, Going);
  ZEPH_FIELD(c, For_RePlace);
  ZEPH_FIELD(c, Finish);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, GameControllerObj);
  ZEPH_FIELD(c, EvMove);
  ZEPH_METHOD(c, OnClickButton_MoveL);
  ZEPH_METHOD(c, OnClickButton_MoveR);
  ZEPH_METHOD(c, OnClickButton_ZoomBefore);
  ZEPH_METHOD(c, OnClickButton_Turn_inEV);
  ZEPH_METHOD(c, MoveGo_inEV);
  ZEPH_METHOD(c, OnClickButton_MoveRoom);
  ZEPH_METHOD(c, Hozon_Now_RoomPos);
}

}  // namespace game
