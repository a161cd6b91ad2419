/*
 * Shows a warp point while its mechanism counts as done and carries the player to another room in
 * two phases. WarpToZone() sends the camera up and sets warpMode to 1; update() then counts the
 * rest time, makes the move and sets warpMode back to 0, so the point can be used again.
 */
#include "game/navigation/warp.h"

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/awaited_mechanism.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/warp_effect.h"
#include "game/ui/music_disc.h"

namespace game {

void warp::start() {
  // Starts hidden even if the mechanism is already done; the first update() then shows it.
  show(false);
  MyWarpPos = object().localPosition();
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  MusicControllerObj = scene().findWithTag("MusicController");
}

void warp::show(bool on) {
  if (MyForm) MyForm->setActive(on);
  // The collider is switched together with the form, so a hidden point keeps no active collider.
  if (auto* collider = getComponent<engine::BoxCollider>()) collider->enabled = on;
  syutsugenON = on ? 1 : 0;
}

void warp::update() {
  followMechanism();
  travel();
}

void warp::followMechanism() {
  const bool done = mechanismDone(SystemDone_Obj);
  // Comparing with syutsugenON means show() runs only on a change. A mechanism that stops being
  // done hides the point again.
  if (syutsugenON == 1 && !done) show(false);
  if (syutsugenON == 0 && done) show(true);
}

// The second counts only while the camera rests, so it begins once the rise is over.
void warp::travel() {
  const MainCameraController* cam = cameraControllerOf(MainCameraControllerObj);
  // A camera that moves again only pauses the count, because the timer is not reset here.
  if (warpMode != 1 || !cam || !cam->atRest()) return;
  timer += engine().clock().deltaTime();
  if (timer <= warping::kRestBeforeMove) return;
  WarpRoomToRoom();
  warpMode = 0;
  timer = 0.0f;
}

void warp::WarpToZone() {
  // Further taps during a warp are ignored, so the glide, the cue and the effect start once per
  // trip.
  if (warpMode != 0) return;
  MainCameraController* cam = cameraControllerOf(MainCameraControllerObj);
  if (!cam || !cam->MainCameraObj) return;
  // A point at (3, 0, 4) sends the camera to (3, 2.5, 4), with its present rotation kept.
  const engine::Vec3 over{MyWarpPos.x, MyWarpPos.y + warping::kRise, MyWarpPos.z};
  cam->glideTo(over, cam->MainCameraObj->localEulerAngles());
  invoke("warpMusic", warping::kCueDelay);
  if (warpEffect* effect = WarpEffect_Obj ? WarpEffect_Obj->getComponent<warpEffect>() : nullptr) effect->begin();
  // Reached only with a camera present; a missing effect does not stop the warp.
  warpMode = 1;
}

void warp::WarpRoomToRoom() {
  MainCameraController* cam = cameraControllerOf(MainCameraControllerObj);
  if (!cam) return;
  cam->roomNum = roomNumNext;
  // The room being left comes from the warp's own field, not from the camera, so roomNumNow must
  // be set to the room the point stands in.
  cam->roomZenNum = roomNumNow;
  cam->cameraPosNum = cameraPosNumNext;
  cam->OnClickButton_MoveRoom();
}

void warp::warpMusic() {
  if (MusicDisc* cues = MusicControllerObj ? MusicControllerObj->getComponent<MusicDisc>() : nullptr)
    cues->MusicOn_SE05();
}

void warp::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanism(SystemDone_Obj, "SystemDone_Obj", problems);
  // At run time a missing effect or collider is skipped without a message, so it is reported here.
  if (!WarpEffect_Obj || !WarpEffect_Obj->getComponent<warpEffect>())
    problems.push_back("WarpEffect_Obj carries no warpEffect");
  if (!getComponent<engine::BoxCollider>()) problems.push_back("warp needs a BoxCollider on its object");
}

void warp::describe(engine::ClassBuilder<warp>& c) {
  ZEPH_FIELD(c, roomNumNow);
  ZEPH_FIELD(c, roomNumNext);
  ZEPH_FIELD(c, cameraPosNumNext);
  ZEPH_FIELD(c, MyForm);
  ZEPH_FIELD(c, SystemDone_Obj);
  ZEPH_FIELD(c, WarpEffect_Obj);
  ZEPH_FIELD(c, syutsugenON);
  ZEPH_FIELD(c, warpMode);
  ZEPH_FIELD(c, MyWarpPos);
  ZEPH_FIELD(c, timer);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, WarpToZone);
  ZEPH_METHOD(c, WarpRoomToRoom);
  ZEPH_METHOD(c, warpMusic);
}

}  // namespace game
