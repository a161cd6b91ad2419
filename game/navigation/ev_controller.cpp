/*
 * Moves the cabin between two fixed positions by interpolating over evMoveTime, and lends that
 * time to the camera for its own glide. A button press swaps the ends of the ride, saves the new
 * stop and zeroes evMoveTimer; update() then calls ride() until the timer passes evMoveTime, and
 * rest() from there on. Those two steps write Going, which turns away presses while the cabin
 * moves. start() has to come first, since it finds the camera and loads the stop.
 */
#include "game/navigation/ev_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/navigation/main_camera_controller.h"
#include "game/ui/music_disc.h"

namespace game {

MainCameraController* EvController::camera() const { return camera_.get(); }

void EvController::start() {
  GameControllerObj = scene().findWithTag("GameController");
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  camera_ = cameraControllerOf(MainCameraControllerObj);
  MusicControllerObj = scene().findWithTag("MusicController");
  MainCameraController* cam = camera();
  if (cam) MainCameraObj = cam->MainCameraObj;
  nowPosNum = engine().prefs().getInt(progress::evPosKey(EV_Bangou));
  placeAtSavedStop();
  if (GameController* game = GameControllerObj ? GameControllerObj->getComponent<GameController>() : nullptr)
    ++game->OtherMainScriptsStartCount;
  // Kept so that rest() can take back the ride time lent to the camera; ready() also reads it as
  // the sign that this step has run.
  if (cam) cameraMoveTime_syoki = cam->cameraMoveTime;
  // A full timer means no ride is under way when the first update() comes.
  evMoveTimer = evMoveTime;
}

// A saved stop this elevator does not have leaves the cabin where the scene
// placed it, also at rest, where the cabin is held on its destination.
void EvController::placeAtSavedStop() {
  if (nowPosNum == 1) {
    nowPos = targetPos = EvPos2;
  } else if (nowPosNum == 0) {
    nowPos = targetPos = EvPos1;
  } else {
    nowPos = targetPos = object().localPosition();
  }
}

void EvController::OnClickButton_EVgo() {
  if (!atRest()) return;
  // From an unknown stop there is no other stop to ride to.
  if (nowPosNum != 0 && nowPosNum != 1) return;
  const bool toFirst = nowPosNum == 1;
  nowPos = toFirst ? EvPos2 : EvPos1;
  targetPos = toFirst ? EvPos1 : EvPos2;
  nowPosNum = toFirst ? 0 : 1;
  evMoveTimer = 0.0f;
  // Saved before the cabin moves, so a game left in mid-ride loads with the cabin at its
  // destination.
  engine::PreferenceStore& store = engine().prefs();
  store.setInt(progress::evPosKey(EV_Bangou), nowPosNum);
  store.flush();
  // MoveGo_inEV() marks the glide as an elevator ride, which keeps the move-speed setting from
  // replacing the time assigned after it.
  if (MainCameraController* cam = camera()) {
    cam->MoveGo_inEV();
    cam->cameraMoveTime = evMoveTime;
  }
  if (MusicDisc* cues = MusicControllerObj ? MusicControllerObj->getComponent<MusicDisc>() : nullptr)
    cues->MusicOn_SE06();
}

void EvController::update() {
  const MainCameraController* cam = camera();
  // Stops 36 units apart, at 18 units per second, give a ride of 2 seconds.
  if (cam && cam->CameraMoveType == camera::kMoveByDistance)
    evMoveTime = engine::distance(EvPos1, EvPos2) / camera::kGlideUnitsPerSecond;
  evMoveTimer += engine().clock().deltaTime();
  if (evMoveTimer <= evMoveTime) {
    ride(evMoveTimer);
    return;
  }
  rest();
}

void EvController::ride(float elapsed) {
  // A ride without duration counts as complete, which avoids a division by zero; 0.5 s into a 2 s
  // ride the rate is 0.25.
  evMoveRate = evMoveTime > 0.0f ? engine::clamp01(elapsed / evMoveTime) : 1.0f;
  object().setLocalPosition(engine::lerpVector(nowPos, targetPos, evMoveRate));
  Going = elevator::kGoing;
  showPanel(true);
}

void EvController::rest() {
  object().setLocalPosition(targetPos);
  Going = elevator::kStop;
  showPanel(false);
  // Repeated on each resting frame, not just on arrival.
  if (MainCameraController* cam = camera()) cam->cameraMoveTime = cameraMoveTime_syoki;
}

void EvController::showPanel(bool on) const {
  if (Panel_EV_move) Panel_EV_move->setActive(on);
}

void EvController::describe(engine::ClassBuilder<EvController>& c) {
  ZEPH_FIELD(c, EV_Bangou);
  ZEPH_FIELD(c, EvPos1);
  ZEPH_FIELD(c, EvPos2);
  ZEPH_FIELD(c, evMoveTime);
  ZEPH_FIELD(c, evMoveTimer);
  ZEPH_FIELD(c, evMoveRate);
  ZEPH_FIELD(c, nowPosNum);
  ZEPH_FIELD(c, Going);
  ZEPH_FIELD(c, Panel_EV_move);
  ZEPH_FIELD(c, GameControllerObj);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_FIELD(c, MainCameraObj);
  ZEPH_FIELD(c, targetPos);
  ZEPH_FIELD(c, nowPos);
  ZEPH_FIELD(c, cameraMoveTime_syoki);
  ZEPH_METHOD(c, OnClickButton_EVgo);
}

}  // namespace game
