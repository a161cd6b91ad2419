/*
 * Runs each door as two components on one object: a lock that takes the taps and an animator that
 * moves the leaf. They work together through the lock's gimmick state: the lock asks for an
 * opening, the animator moves the leaf and advances the state when it arrives, and a tap on the
 * open door takes the player through. A reclosable door then waits, closes and can be opened
 * again. The room behind is requested when the door opens and the request is withdrawn when the
 * leaf has closed.
 */
#include "game/navigation/t_door.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/locks/lock_peers.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

namespace {

// The doors write to one shared field of the game controller, so the latest request replaces any
// earlier one.
void askForRooms(const engine::ObjectRef& gameController, bool open) {
  GameController* game = gameController ? gameController->getComponent<GameController>() : nullptr;
  if (game) game->doorOpenON = open ? flow::kDoorRequestOn : flow::kDoorRequestOff;
}

}  // namespace

// The door lock

void DoorLock::start() {
  // The flag has to be settled before start() runs; tDoor_Not_Open clears it in its constructor.
  if (findsItemControls) findControllers();
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  GameControllerObj = scene().findWithTag("GameController");
  camera_ = cameraControllerOf(MainCameraControllerObj);
}

MainCameraController* DoorLock::camera() const { return camera_.get(); }

void DoorLock::requestRooms(bool open) const { askForRooms(GameControllerObj, open); }

// The tap that zooms never acts on the door; a tap during a glide does nothing.
void DoorLock::OnClick_Door() {
  MainCameraController* cam = camera();
  if (!cam || !cam->atRest()) return;
  // A door already passed through does not take the zoom tap, so it cannot be zoomed onto while it
  // waits to close.
  if (MyZoomOnOff == lock::kViewOff && gimmick != lock::kPassed) {
    zoomIn(*cam);
    return;
  }
  if (MyZoomOnOff != lock::kViewOn) return;
  if (gimmick == lock::kOpen) {
    MoveRoomToRoom();
    // The passed state starts the animator's wait before closing. A door that stays open keeps its
    // open state, so the next tap in the close-up goes through again.
    if (reclosable()) gimmick = lock::kPassed;
  } else if (gimmick == lock::kClosed) {
    tapClosed();
  }
}

void DoorLock::zoomIn(MainCameraController& cam) {
  if (cam.roomNum == roomNumA) cam.glideTo(cameraPosZoomA, cameraRoteZoomA);
  else if (cam.roomNum == roomNumB) cam.glideTo(cameraPosZoomB, cameraRoteZoomB);
  else cam.glideTo(cam.cameraPos, cam.cameraRote);
  cam.cameraZoom = camera::kZoomOn;
  MyZoomOnOff = lock::kViewOn;
}

void DoorLock::MoveRoomToRoom() {
  MainCameraController* cam = camera();
  if (!cam) return;
  // With roomNumA 2 and roomNumB 5, a camera in room 2 gets roomNum 5, roomZenNum 2 and viewpoint
  // cameraPosNumAB. From any third room the numbers stay as they are, but the move is still
  // called.
  if (cam->roomNum == roomNumA) {
    cam->roomNum = roomNumB;
    cam->roomZenNum = roomNumA;
    cam->cameraPosNum = cameraPosNumAB;
  } else if (cam->roomNum == roomNumB) {
    cam->roomNum = roomNumA;
    cam->roomZenNum = roomNumB;
    cam->cameraPosNum = cameraPosNumBA;
  }
  cam->OnClickButton_MoveRoom();
}

void DoorLock::Hozon_Open_door() { saveOpening(progress::kOpenDoor); }

void DoorLock::followView() {
  const MainCameraController* cam = camera();
  if (!cam || MyZoomOnOff != lock::kViewOn) return;
  // Either close-up keeps the flag, whichever room the camera is in. The flag is only cleared
  // here; zoomIn() is what sets it.
  if (!engine::sameVector(cam->cameraPos, cameraPosZoomA) && !engine::sameVector(cam->cameraPos, cameraPosZoomB))
    MyZoomOnOff = lock::kViewOff;
}

// The first steps of every unlock: the code, the room behind, the open flag.
void DoorLock::unlockDoor() {
  gimmick = lock::kUnlocked;
  requestRooms(true);
  OpenZumi = lock::kDone;
}

// Key door

void tDoor_Key_Open::update() {
  followView();
  // An opened door stays OK without its key, which was consumed by the unlocking.
  if (opened()) {
    doorOpenOK = lock::kOK;
    return;
  }
  // Until then doorOpenOK follows the selection in both directions, so deselecting the key locks
  // the door again.
  const bool selected = keySelected(OpenOK_Key);
  if (doorOpenOK == lock::kNO && selected) doorOpenOK = lock::kOK;
  else if (doorOpenOK == lock::kOK && !selected) doorOpenOK = lock::kNO;
}

void tDoor_Key_Open::tapClosed() {
  // Tested before the key, because a door that has closed again must open without one. It goes
  // straight to opening and skips the unlocked state, the key's use and the saving.
  if (opened()) {
    gimmick = lock::kOpening;
    requestRooms(true);
    return;
  }
  // Reads what the last update() left in doorOpenOK, not the selection itself.
  if (doorOpenOK == lock::kNO) {
    cue(lock::Cue::Refused);
    gimmick = lock::kRattle;
    return;
  }
  unlockDoor();
  OK_Item_Syoukyo();
  cue(lock::Cue::Accepted);
  Hozon_Open_door();
}

void tDoor_Key_Open::OK_Item_Syoukyo() { consume(OpenOK_Key); }

void tDoor_Key_Open::describe(engine::ClassBuilder<tDoor_Key_Open>& c) {
  ZEPH_FIELD(c, OpenOK_Key);
  describeRooms(c);
  ZEPH_FIELD(c, doorOpenOK);
  describeControllers(c, true);
  ZEPH_METHOD(c, OK_Item_Syoukyo);
}

// Panel door: opens as soon as its panel is solved, wherever the camera is.

void tDoor_Pass_Open::update() {
  followView();
  if (opened()) {
    doorOpenOK = lock::kOK;
    return;
  }
  if (doorOpenOK == lock::kNO && seikaiZumi == 1) doorOpenOK = lock::kOK;
  else if (doorOpenOK == lock::kOK && seikaiZumi == 0) doorOpenOK = lock::kNO;
  // An empty OpenOK_Hint means that no item is needed; a set one must be held as well as the panel
  // being solved.
  if (doorOpenOK != lock::kOK || (OpenOK_Hint && !held(OpenOK_Hint))) return;
  unlockDoor();
  OK_Hint_Syoukyo();
  Hozon_Open_door();
  cue(lock::Cue::Stage);
}

// A tap never unlocks this door, since update() does that. It rattles a door still locked and
// reopens one that has closed again.
void tDoor_Pass_Open::tapClosed() {
  if (!opened()) {
    cue(lock::Cue::Refused);
    gimmick = lock::kRattle;
    return;
  }
  gimmick = lock::kOpening;
  requestRooms(true);
}

void tDoor_Pass_Open::OK_Hint_Syoukyo() { consume(OpenOK_Hint); }

void tDoor_Pass_Open::describe(engine::ClassBuilder<tDoor_Pass_Open>& c) {
  ZEPH_FIELD(c, OpenOK_Hint);
  describeRooms(c);
  ZEPH_FIELD(c, seikaiZumi);
  ZEPH_FIELD(c, doorOpenOK);
  describeControllers(c, true);
  ZEPH_METHOD(c, OK_Hint_Syoukyo);
}

// Door without a lock: never locked, no cue.

void tDoor_Not_Open::tapClosed() {
  gimmick = lock::kOpening;
  requestRooms(true);
  // What follows belongs to the first opening only; later taps just move the leaf and show the
  // room.
  if (opened()) return;
  Hozon_Open_door();
  OpenZumi = lock::kDone;
}

void tDoor_Not_Open::describe(engine::ClassBuilder<tDoor_Not_Open>& c) {
  ZEPH_FIELD(c, Door_Ari_Nashi);
  describeRooms(c);
  describeControllers(c, false);
}

// The leaf

animate::MovingPart LeafAnimator::leaf() {
  const waypoint::Pose open{tDoorMove_Obj_Pos, tDoorMove_Obj_Rota};
  const waypoint::Speeds speeds{DM_Pspeed, DM_Rspeed};
  return {tDoorMove_Obj, tDoorMove_Obj_Pos_ex, tDoorMove_Obj_Rota_ex, open, speeds, waypoint::Test::Exact};
}

void LeafAnimator::start() {
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  GameControllerObj = scene().findWithTag("GameController");
  door_ = getComponent<DoorLock>();
  game_ = GameControllerObj ? GameControllerObj->getComponent<GameController>() : nullptr;
  // The rest pose must be recorded before any update moves the leaf, since closing and the rattle
  // both return to it.
  leaf().captureRest();
}

const GameController* LeafAnimator::game() const { return game_.get(); }

void LeafAnimator::restoreOpen(DoorLock& lock) {
  // A restored opening involves no tap, so the room behind has to be requested here.
  if (leaf().restoreOpen(lock, lock.staysOpen())) askForRooms(GameControllerObj, true);
}

// The wait after passing comes between the steps and the arrivals: a door
// whose wait ends is tested at its rest pose in that frame, before it moves.
void LeafAnimator::moveLeaf(DoorLock& lock) {
  const animate::MovingPart part = leaf();
  const bool closes = lock.reclosable();
  if (lock.gimmick == lock::kPassed) {
    if (closes) waitAfterPassing(lock);
  } else if (lock.gimmick == lock::kOpening || closes) {
    part.step(lock.gimmick, frameTime());
  }
  if (lock.gimmick == lock::kClosing && !closes) return;
  const int before = lock.gimmick;
  lock.gimmick = part.arrive(before);
  // Withdrawn only in the frame in which closing turns into closed. Repeating it while the door
  // rests would cancel the request of another door that is opening.
  if (before == lock::kClosing && lock.gimmick == lock::kClosed) askForRooms(GameControllerObj, false);
}

void LeafAnimator::waitAfterPassing(DoorLock& lock) {
  timer += frameTime();
  // The limit itself is not enough: with frames of 0.5 seconds the timer reaches 2.0 on the fourth
  // and closing begins on the fifth. The reset readies the timer for the next passage.
  if (timer <= door::kPassedWait) return;
  lock.gimmick = lock::kClosing;
  timer = 0.0f;
}

void LeafAnimator::rattle(DoorLock& lock) {
  if (animate::rattleRequested(lock)) Door_Gacha();
}

// The leaf twitches about its y axis; the position is not touched.
void LeafAnimator::Door_Gacha() {
  if (tDoorMove_Obj)
    tDoorMove_Obj->setLocalEulerAngles(tDoorMove_Obj_Rota_ex - engine::Vec3(0.0f, door::kRattleDegrees, 0.0f));
  // The return is invoked by name, so renaming Door_Gacha2 means changing this string and the
  // registrations too. With a rest angle of 90 degrees the leaf shows 89 until then.
  invoke("Door_Gacha2", lock::kRattleSeconds);
}

void LeafAnimator::Door_Gacha2() {
  if (tDoorMove_Obj) tDoorMove_Obj->setLocalEulerAngles(tDoorMove_Obj_Rota_ex);
}

void LeafAnimator::checkSceneData(std::vector<std::string>& problems) const {
  animate::requireObject(problems, tDoorMove_Obj, "tDoorMove_Obj");
}

// Key door animator

void Gimmick_tDoorKey::start() {
  // The base start comes first and finds the controllers and the leaf's rest pose; the key is set
  // up after it, from the lock's own reference.
  LeafAnimator::start();
  lock_ = getComponent<tDoor_Key_Open>();
  startKey(scene(), lock_ ? &lock_->OpenOK_Key : nullptr);
}

// The key sits in the leaf: it walks there and, once in, stays for good.
void Gimmick_tDoorKey::update() {
  tDoor_Key_Open* lock = lock_.get();
  if (!lock) return;
  restoreOpen(*lock);
  // Without a leaf the key has nothing to sit in, so its part is skipped while the door's states
  // still run.
  if (tDoorMove_Obj) {
    showInLock(*lock, *tDoorMove_Obj);
    walkIn(*lock, *tDoorMove_Obj, waypoint::Test::Exact, frameTime());
  }
  moveLeaf(*lock);
  rattle(*lock);
}

void Gimmick_tDoorKey::checkSceneData(std::vector<std::string>& problems) const {
  LeafAnimator::checkSceneData(problems);
  const tDoor_Key_Open* lock = getComponent<tDoor_Key_Open>();
  checkKey(problems, lock ? &lock->OpenOK_Key : nullptr);
}

void Gimmick_tDoorKey::describe(engine::ClassBuilder<Gimmick_tDoorKey>& c) {
  ZEPH_FIELD(c, tDoorMove_Obj);
  ZEPH_FIELD(c, OKnum);
  ZEPH_FIELD(c, OK_Pspeed);
  ZEPH_FIELD(c, OK_Rspeed);
  ZEPH_FIELD(c, OpenOK_Key_Pos);
  ZEPH_FIELD(c, OpenOK_Key_Rota);
  describeLeaf(c);
  ZEPH_FIELD(c, OpenOK_Key);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_FIELD(c, timer);
  ZEPH_FIELD(c, open_anime);
  ZEPH_METHOD(c, Door_Gacha);
  ZEPH_METHOD(c, Door_Gacha2);
}

// Panel door animator: a pause of a second, no cue.

void Gimmick_tDoorPass::update() {
  DoorLock* lock = door();
  if (!lock) return;
  restoreOpen(*lock);
  // timer2 measures the pause before opening and stays separate from timer, which moveLeaf() uses
  // for the wait after passing.
  animate::pauseThenOpen(*lock, open_anime, timer2, frameTime());
  moveLeaf(*lock);
  rattle(*lock);
}

void Gimmick_tDoorPass::describe(engine::ClassBuilder<Gimmick_tDoorPass>& c) {
  ZEPH_FIELD(c, tDoorMove_Obj);
  describeLeaf(c);
  ZEPH_FIELD(c, timer);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, timer2);
  ZEPH_METHOD(c, Door_Gacha);
  ZEPH_METHOD(c, Door_Gacha2);
}

// Door without a lock: a passage opens by itself, and again after each closing.

void Gimmick_tDoorNot::start() {
  LeafAnimator::start();
  lock_ = getComponent<tDoor_Not_Open>();
}

void Gimmick_tDoorNot::update() {
  tDoor_Not_Open* lock = lock_.get();
  if (!lock) return;
  const GameController* game = this->game();
  // A passage opens only while no door holds the room request. Of two closed passages, the one
  // updated first takes the request and the other stays closed until it is withdrawn.
  if (lock->gimmick == lock::kClosed && lock->Door_Ari_Nashi == door::kPassage && game &&
      game->doorOpenON != flow::kDoorRequestOn) {
    lock->gimmick = lock::kOpening;
    lock->requestRooms(true);
  }
  restoreOpen(*lock);
  moveLeaf(*lock);
}

void Gimmick_tDoorNot::describe(engine::ClassBuilder<Gimmick_tDoorNot>& c) {
  ZEPH_FIELD(c, tDoorMove_Obj);
  describeLeaf(c);
  ZEPH_FIELD(c, timer);
}

}  // namespace game
