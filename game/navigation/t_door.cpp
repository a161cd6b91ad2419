#include "game/navigation/t_door.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/locks/lock_peers.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

using lock::member;

namespace {

void askForRooms(const engine::ObjectRef& gameController, bool open) {
  GameController* game = gameController ? gameController->getComponent<GameController>() : nullptr;
  if (game) game->doorOpenON = open ? flow::kDoorRequestOn : flow::kDoorRequestOff;
}

}  // namespace

// The door lock

void DoorLock::start() {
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
  if (MyZoomOnOff == lock::kViewOff && gimmick != lock::kPassed) {
    zoomIn(*cam);
    return;
  }
  if (MyZoomOnOff != lock::kViewOn) return;
  if (gimmick == lock::kOpen) {
    MoveRoomToRoom();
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
  if (opened()) {
    doorOpenOK = lock::kOK;
    return;
  }
  const bool selected = keySelected(OpenOK_Key);
  if (doorOpenOK == lock::kNO && selected) doorOpenOK = lock::kOK;
  else if (doorOpenOK == lock::kOK && !selected) doorOpenOK = lock::kNO;
}

void tDoor_Key_Open::tapClosed() {
  if (opened()) {
    gimmick = lock::kOpening;
    requestRooms(true);
    return;
  }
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
  using D = tDoor_Key_Open;
  c.field("OpenOK_Key", &D::OpenOK_Key);
  describeRooms(c);
  c.field("doorOpenOK", member<D>(&DoorLock::doorOpenOK));
  describeControllers(c, true);
  c.method("OK_Item_Syoukyo", &D::OK_Item_Syoukyo);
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
  if (doorOpenOK != lock::kOK || (OpenOK_Hint && !held(OpenOK_Hint))) return;
  unlockDoor();
  OK_Hint_Syoukyo();
  Hozon_Open_door();
  cue(lock::Cue::Stage);
}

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
  using D = tDoor_Pass_Open;
  c.field("OpenOK_Hint", &D::OpenOK_Hint);
  describeRooms(c);
  c.field("seikaiZumi", &D::seikaiZumi).field("doorOpenOK", member<D>(&DoorLock::doorOpenOK));
  describeControllers(c, true);
  c.method("OK_Hint_Syoukyo", &D::OK_Hint_Syoukyo);
}

// Door without a lock: never locked, no cue.

void tDoor_Not_Open::tapClosed() {
  gimmick = lock::kOpening;
  requestRooms(true);
  if (opened()) return;
  Hozon_Open_door();
  OpenZumi = lock::kDone;
}

void tDoor_Not_Open::describe(engine::ClassBuilder<tDoor_Not_Open>& c) {
  using D = tDoor_Not_Open;
  c.field("Door_Ari_Nashi", &D::Door_Ari_Nashi);
  describeRooms(c);
  describeControllers(c, false);
}

// The leaf

void LeafAnimator::start() {
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  GameControllerObj = scene().findWithTag("GameController");
  door_ = getComponent<DoorLock>();
  game_ = GameControllerObj ? GameControllerObj->getComponent<GameController>() : nullptr;
  if (!tDoorMove_Obj) return;
  const waypoint::Pose rest = waypoint::capture(*tDoorMove_Obj);
  tDoorMove_Obj_Pos_ex = rest.position;
  tDoorMove_Obj_Rota_ex = rest.euler;
}

const GameController* LeafAnimator::game() const { return game_.get(); }

float LeafAnimator::frameTime() const { return engine().clock().deltaTime(); }

void LeafAnimator::restoreOpen(DoorLock& lock) {
  if (lock.gimmick != lock::kClosed || lock.After_Gimmick != lock::kNO || !lock.opened()) return;
  if (tDoorMove_Obj) waypoint::snap(*tDoorMove_Obj, openPose());
  lock.gimmick = lock::kOpen;
  askForRooms(GameControllerObj, true);
}

void LeafAnimator::moveLeaf(DoorLock& lock) {
  if (!tDoorMove_Obj) return;
  engine::Object& leaf = *tDoorMove_Obj;
  const waypoint::Speeds speeds{DM_Pspeed, DM_Rspeed};
  if (lock.gimmick == lock::kOpening) {
    waypoint::step(leaf, openPose(), speeds, frameTime());
  } else if (lock.gimmick == lock::kPassed && lock.reclosable()) {
    timer += frameTime();
    if (timer > door::kPassedWait) {
      lock.gimmick = lock::kClosing;
      timer = 0.0f;
    }
  } else if (lock.gimmick == lock::kClosing && lock.reclosable()) {
    waypoint::step(leaf, restPose(), speeds, frameTime());
  }
  if (lock.gimmick == lock::kOpening && waypoint::exactArrived(leaf, openPose())) {
    waypoint::snap(leaf, openPose());
    lock.gimmick = lock::kOpen;
  } else if (lock.gimmick == lock::kClosing && lock.reclosable() && waypoint::exactArrived(leaf, restPose())) {
    waypoint::snap(leaf, restPose());
    lock.gimmick = lock::kClosed;
    askForRooms(GameControllerObj, false);
  }
}

void LeafAnimator::rattle(DoorLock& lock) {
  if (lock.gimmick != lock::kRattle) return;
  Door_Gacha();
  lock.gimmick = lock::kClosed;
}

// The leaf twitches about its y axis; the position is not touched.
void LeafAnimator::Door_Gacha() {
  if (tDoorMove_Obj)
    tDoorMove_Obj->setLocalEulerAngles(tDoorMove_Obj_Rota_ex - engine::Vec3(0.0f, door::kRattleDegrees, 0.0f));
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
  LeafAnimator::start();
  MusicControllerObj = scene().findWithTag("MusicController");
  lock_ = getComponent<tDoor_Key_Open>();
  if (lock_) OpenOK_Key = lock_->OpenOK_Key;
}

void Gimmick_tDoorKey::update() {
  tDoor_Key_Open* lock = lock_.get();
  if (!lock) return;
  restoreOpen(*lock);
  showKeyInLock(*lock);
  unlockSequence(*lock);
  moveLeaf(*lock);
  rattle(*lock);
}

// A restored door shows its key in the lock from the first frame, for good.
void Gimmick_tDoorKey::showKeyInLock(const tDoor_Key_Open& lock) {
  if (!lock.opened() || lock.gimmick == lock::kUnlocked || !tDoorMove_Obj) return;
  if (!peers::form(OpenOK_Key) || peers::formShown(OpenOK_Key)) return;
  animate::takeInto(OpenOK_Key, *tDoorMove_Obj);
  peers::showForm(OpenOK_Key, true);
  waypoint::placeAtEnd(*OpenOK_Key, keyPath());
}

void Gimmick_tDoorKey::unlockSequence(tDoor_Key_Open& lock) {
  if (lock.gimmick != lock::kUnlocked || !OpenOK_Key || !tDoorMove_Obj) return;
  const waypoint::Path path = keyPath();
  animate::walkItemIn({OpenOK_Key, path, {OK_Pspeed, OK_Rspeed}, waypoint::Test::Exact}, *tDoorMove_Obj, open_anime,
                      OKnum, frameTime());
  if (open_anime == 1) return;
  lock.gimmick = lock::kOpening;
  open_anime = 3;
  lock::playCue(MusicControllerObj, lock::Cue::Stage);
}

void Gimmick_tDoorKey::checkSceneData(std::vector<std::string>& problems) const {
  LeafAnimator::checkSceneData(problems);
  animate::requireWalk(problems, OpenOK_Key_Pos, OpenOK_Key_Rota, "OpenOK_Key");
  if (const tDoor_Key_Open* lock = getComponent<tDoor_Key_Open>())
    animate::requireObject(problems, lock->OpenOK_Key, "OpenOK_Key");
}

void Gimmick_tDoorKey::describe(engine::ClassBuilder<Gimmick_tDoorKey>& c) {
  using A = Gimmick_tDoorKey;
  c.field("tDoorMove_Obj", member<A>(&LeafAnimator::tDoorMove_Obj))
      .field("OKnum", &A::OKnum)
      .field("OK_Pspeed", &A::OK_Pspeed)
      .field("OK_Rspeed", &A::OK_Rspeed)
      .field("OpenOK_Key_Pos", &A::OpenOK_Key_Pos)
      .field("OpenOK_Key_Rota", &A::OpenOK_Key_Rota);
  describeLeaf(c);
  c.field("OpenOK_Key", &A::OpenOK_Key)
      .field("MusicControllerObj", &A::MusicControllerObj)
      .field("timer", member<A>(&LeafAnimator::timer))
      .field("open_anime", &A::open_anime)
      .method("Door_Gacha", member<A>(&LeafAnimator::Door_Gacha))
      .method("Door_Gacha2", member<A>(&LeafAnimator::Door_Gacha2));
}

// Panel door animator: a pause of a second, no cue.

void Gimmick_tDoorPass::update() {
  DoorLock* lock = door();
  if (!lock) return;
  restoreOpen(*lock);
  if (lock->gimmick == lock::kUnlocked && open_anime == 0) {
    timer2 += frameTime();
    if (timer2 > lock::kUnlockPause) {
      lock->gimmick = lock::kOpening;
      open_anime = 2;
    }
  }
  moveLeaf(*lock);
  rattle(*lock);
}

void Gimmick_tDoorPass::describe(engine::ClassBuilder<Gimmick_tDoorPass>& c) {
  using A = Gimmick_tDoorPass;
  c.field("tDoorMove_Obj", member<A>(&LeafAnimator::tDoorMove_Obj));
  describeLeaf(c);
  c.field("timer", member<A>(&LeafAnimator::timer))
      .field("open_anime", &A::open_anime)
      .field("timer2", &A::timer2)
      .method("Door_Gacha", member<A>(&LeafAnimator::Door_Gacha))
      .method("Door_Gacha2", member<A>(&LeafAnimator::Door_Gacha2));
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
  if (lock->gimmick == lock::kClosed && lock->Door_Ari_Nashi == door::kPassage && game &&
      game->doorOpenON != flow::kDoorRequestOn) {
    lock->gimmick = lock::kOpening;
    askForRooms(GameControllerObj, true);
  }
  restoreOpen(*lock);
  moveLeaf(*lock);
}

void Gimmick_tDoorNot::describe(engine::ClassBuilder<Gimmick_tDoorNot>& c) {
  using A = Gimmick_tDoorNot;
  c.field("tDoorMove_Obj", member<A>(&LeafAnimator::tDoorMove_Obj));
  describeLeaf(c);
  c.field("timer", member<A>(&LeafAnimator::timer));
}

}  // namespace game
