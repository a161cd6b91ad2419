/*
 * Runs the ending as a chain of numbered stages: finish_anime holds the current stage, timer the
 * seconds spent in it, and update() passes the stage to runStage() every frame. Stages with a row
 * in kTour aim the camera, with small extras in 1 and 4; the other numbers have their own case in
 * the switch. Effects read timer before countTo() adds the frame's time, and advance() moves on.
 * Nothing starts until the mechanism in LastSystem has opened.
 */
#include "game/finale/finish_controller_x2.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/flow/game_settings.h"
#include "game/locks/item_mechanisms.h"
#include "game/navigation/main_camera_controller.h"
#include "game/ui/language_data.h"
#include "game/ui/music_disc.h"

namespace game {

namespace {

constexpr std::string_view kTitleScene = "OpeningScene";
const std::string kReviewJp = "評価する";
const std::string kReviewEn = "to Review";

// The camera's tour: each of these stages aims the camera at its pose, relative
// to the current room, until its time is up.
struct PoseStage {
  // Has to be a number the switch in runStage() does not handle, because the table is looked up
  // first and would hide that case.
  int stage;
  engine::Vec3 position;
  engine::Vec3 rotation;
  float seconds;
};

// The size has to match the rows: a spare entry would be zero-filled, and its stage 0 would be
// found in place of the waiting stage. Stages 2 and 5 are absent since they have cases of their
// own.
constexpr std::array<PoseStage, 12> kTour{{
    {1, {-1.0f, 2.5f, -1.0f}, {0.0f, 10.0f, 0.0f}, 2.0f},
    {3, {0.0f, 2.5f, -1.0f}, {0.0f, 0.0f, 0.0f}, 3.0f},
    {4, {0.0f, 2.5f, 6.0f}, {0.0f, 0.0f, 0.0f}, 3.0f},
    {6, {0.0f, -1.25f, 52.5f}, {0.0f, 0.0f, 0.0f}, 2.0f},
    {7, {0.0f, -1.25f, 52.5f}, {0.0f, 180.0f, 0.0f}, 2.0f},
    {8, {0.0f, -1.25f, 55.0f}, {0.0f, 180.0f, 0.0f}, 2.0f},
    {9, {0.0f, 3.0f, 62.0f}, {42.0f, 180.0f, 0.0f}, 2.0f},
    {10, {-7.0f, 3.0f, 50.0f}, {42.0f, 90.0f, 0.0f}, 2.0f},
    {11, {0.0f, 3.0f, 43.0f}, {42.0f, 0.0f, 0.0f}, 3.0f},
    {12, {0.0f, 8.0f, 38.0f}, {42.0f, 0.0f, 0.0f}, 3.0f},
    {13, {0.0f, 13.0f, 33.0f}, {42.0f, 0.0f, 0.0f}, 3.0f},
    {14, {0.0f, 8.0f, 28.0f}, {17.0f, 0.0f, 0.0f}, 3.0f},
}};

const PoseStage* tourStage(int stage) {
  for (const PoseStage& pose : kTour)
    if (pose.stage == stage) return &pose;
  return nullptr;
}

constexpr engine::Vec3 kDoorOpen{0.0f, 90.0f, 0.0f};
constexpr engine::Vec3 kDoor2Open{0.0f, 270.0f, 0.0f};
constexpr float kRayAfter = 0.7f;
constexpr float kDoorSeconds = 3.0f;
constexpr engine::Vec3 kBeyondTheDoor{-10.0f, 4.75f, 118.5f};
constexpr float kFadeSeconds = 3.0f;
constexpr float kFadeBackSeconds = 1.0f;
constexpr float kBeyondSeconds = 2.0f;
constexpr float kPictureSeconds = 10.0f;
constexpr float kPictureRise = 350.0f;
constexpr float kTextSeconds = 3.0f;

void setActive(const engine::ObjectRef& object, bool active) {
  if (object) object->setActive(active);
}

// Replaces the whole colour, so any tint gives way to white; an object carrying both an image and
// a text gets both faded.
void setAlpha(const engine::ObjectRef& object, float alpha) {
  if (!object) return;
  if (auto* image = object->getComponent<engine::Image>()) image->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
  if (auto* text = object->getComponent<engine::TextLabel>()) text->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

// factor is the share of the remaining turn to cover, so with a call each frame the object slows
// down as it nears euler.
void turnTowards(const engine::ObjectRef& object, const engine::Vec3& euler, float factor) {
  if (!object) return;
  object->setLocalRotation(engine::slerpRotation(object->localRotation(), engine::rotationFromEuler(euler), factor));
}

const System_Item_Open* lastMechanismOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<System_Item_Open>() : nullptr;
}

// The finale waits on the last mechanism; without one it could never start.
void checkLastSystem(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    const FinishController_X2* finale = o.getComponent<FinishController_X2>();
    if (!finale || lastMechanismOf(finale->LastSystem)) return;
    problems.push_back(
        {o.source().file, o.source().line, o.name() + ": LastSystem must be an object carrying System_Item_Open"});
  });
}

}  // namespace

void FinishController_X2::start() {
  setActive(Finish_EndingObj, false);
  MainCameraControllerObj = scene().findWithTag("MainCameraController");
  MusicControllerObj = scene().findWithTag("MusicController");
}

// The stages are tried in order, so a stage that ends hands the rest of the
// frame to the next one, which starts at once with its timer at 0.
void FinishController_X2::update() {
  const float dt = engine().clock().deltaTime();
  // stage rises along with finish_anime, so an advance() is picked up by the next pass and each
  // stage runs at most once per frame.
  for (int stage = finale::kWaiting; stage <= finale::kResting; ++stage)
    if (finish_anime == stage) runStage(stage, dt);
}

void FinishController_X2::runStage(int stage, float dt) {
  if (const PoseStage* pose = tourStage(stage)) {
    aimCamera(pose->position, pose->rotation);
    // The fade uses the same timer as the pose: both last three seconds, so the panel is close to
    // opaque when stage 4 ends.
    if (stage == 4) fadeToWhite();
    if (!countTo(pose->seconds, dt)) return;
    if (stage == 1) setActive(Finish_EndingObj, true);
    advance();
    return;
  }
  switch (stage) {
    case 0: waitForLastMechanism(dt); return;
    case 2:
      swingDoors(dt);
      if (countTo(kDoorSeconds, dt)) advance();
      return;
    case 5:
      fadeBack();
      if (countTo(kBeyondSeconds, dt)) advance();
      return;
    case 15:
      placeEndPicture();
      advance(true);
      return;
    case 16:
      // Drawn before counting: timer is still at most 10 here, so the picture's share never goes
      // past 1.
      raiseEndPicture();
      if (!countTo(kPictureSeconds, dt)) return;
      showEndText();
      advance();
      return;
    case 17:
      fadeInEndText();
      if (countTo(kTextSeconds, dt)) advance();
      return;
    case 18:
      showButtons();
      advance(true);
      return;
    default: return;  // resting on the buttons
  }
}

bool FinishController_X2::countTo(float limit, float dt) {
  timer += dt;
  return timer > limit;
}

// Time past the limit is dropped. A timed stage that follows counts the same frame's dt again,
// because update() runs it at once.
void FinishController_X2::advance(bool keepTimer) {
  ++finish_anime;
  if (!keepTimer) timer = 0.0f;
}

void FinishController_X2::waitForLastMechanism(float dt) {
  const System_Item_Open* last = lastMechanismOf(LastSystem);
  // timer only grows in frames where the mechanism reports open, so the four seconds start with
  // its opening.
  if (!last || !last->opened()) return;
  if (!countTo(finale::kStartDelay, dt)) return;
  hideInterface();
  advance();
}

void FinishController_X2::hideInterface() {
  if (MainCameraController* camera = cameraControllerOf(MainCameraControllerObj))
    camera->Finish = std::string(camera::kFinish);
  for (const engine::ObjectRef* shown : {&Ray1, &Ray2, &Warp1, &ImageDirectionObj, &ImageRoomName, &Button_SetteiONObj,
                                         &ScrollViewObj, &Button_MapObj, &BGM4obj})
    setActive(*shown, false);
  if (MusicControllerObj)
    if (MusicDisc* music = MusicControllerObj->getComponent<MusicDisc>()) music->MusicOn_BGM01();
}

// Restarted every frame from where the camera stands, so the camera covers
// the same share of the remaining way each frame.
void FinishController_X2::aimCamera(const engine::Vec3& position, const engine::Vec3& rotation) const {
  MainCameraController* camera = cameraControllerOf(MainCameraControllerObj);
  if (!camera || !MainCameraObj) return;
  camera->cameraPos_Before = MainCameraObj->localPosition();
  camera->cameraRote_Before = MainCameraObj->localEulerAngles();
  camera->cameraPos = position;
  camera->cameraRote = rotation;
  camera->cameraMoveTimer = 0.0f;
  camera->cameraZoom = std::string(camera::kZoomOff);
}

void FinishController_X2::swingDoors(float dt) {
  // With frames of 0.02 s each door turns 2% of the angle left, so about 5% of the swing remains
  // after three seconds.
  turnTowards(DoorObj, kDoorOpen, dt);
  turnTowards(DoorObj2, kDoor2Open, dt);
  // RayLast comes on 0.7 s into the swing, and the activeSelf() test keeps later frames from
  // switching it again.
  if (timer > kRayAfter && RayLast && !RayLast->activeSelf()) RayLast->setActive(true);
}

void FinishController_X2::fadeToWhite() {
  setActive(Panel_Warp_move, true);
  setAlpha(Panel_Warp_move, timer / kFadeSeconds);
}

void FinishController_X2::fadeBack() {
  // Written straight to the camera object, not through aimCamera(), so the view jumps while the
  // panel still covers it.
  if (MainCameraObj) MainCameraObj->setLocalPosition(kBeyondTheDoor);
  if (timer < kFadeBackSeconds) {
    // Alpha runs from 1 down to 0 in the first second of the stage; the rest of the stage shows
    // the new view uncovered.
    setAlpha(Panel_Warp_move, kFadeBackSeconds - timer);
    return;
  }
  setActive(Panel_Warp_move, false);
  setActive(Zone_New, false);
}

// These are the values raiseEndPicture() gives at timer 0. They are set before the object is
// switched on, so the picture does not flash up at full strength.
void FinishController_X2::placeEndPicture() {
  if (!ImageFinish) return;
  ImageFinish->setLocalPosition({0.0f, -kPictureRise, 0.0f});
  ImageFinish->setLocalScale({2.0f, 2.0f, 1.0f});
  setAlpha(ImageFinish, 0.0f);
  ImageFinish->setActive(true);
}

// Over ten seconds the picture rises into place, shrinks from double size and fades in.
void FinishController_X2::raiseEndPicture() {
  if (!ImageFinish) return;
  // At 5 s the share is 0.5: the picture stands at -175, has 1.5 times its size and is half
  // visible.
  const float share = timer / kPictureSeconds;
  ImageFinish->setLocalPosition({0.0f, share * kPictureRise - kPictureRise, 0.0f});
  ImageFinish->setLocalScale({2.0f - share, 2.0f - share, 1.0f});
  setAlpha(ImageFinish, share);
}

void FinishController_X2::showEndText() {
  setActive(TextFinishObj, true);
  setAlpha(TextFinishObj, 0.0f);
}

void FinishController_X2::fadeInEndText() { setAlpha(TextFinishObj, timer / kTextSeconds); }

void FinishController_X2::showButtons() {
  setActive(buttonFinishObj, true);
  setActive(buttonHyoukaObj, true);
  // The language is read now, so the caption follows the setting saved at this moment.
  fillText(TextHyouka.get(), readLanguage(engine().prefs()), kReviewJp, kReviewEn);
}

void FinishController_X2::OnClickButton_ToOpening() { engine().requestSceneLoad(kTitleScene); }

// Only an https address leaves the game, and never through a shell.
void FinishController_X2::OnClickButton_ToHyouka() {
  engine().device().openWebAddress(gameSettings(engine()).reviewPageAddress);
}

void addFinaleSceneRules(engine::SceneLibrary& library) { library.addRule(checkLastSystem); }

void FinishController_X2::describe(engine::ClassBuilder<FinishController_X2>& c) {
  ZEPH_FIELD(c, LastSystem);
  ZEPH_FIELD(c, MainCameraObj);
  ZEPH_FIELD(c, DoorObj);
  ZEPH_FIELD(c, DoorObj2);
  ZEPH_FIELD(c, Finish_EndingObj);
  ZEPH_FIELD(c, RayLast);
  ZEPH_FIELD(c, ImageFinish);
  ZEPH_FIELD(c, TextFinishObj);
  ZEPH_FIELD(c, buttonFinishObj);
  ZEPH_FIELD(c, buttonHyoukaObj);
  ZEPH_FIELD(c, TextHyouka);
  ZEPH_FIELD(c, Ray1);
  ZEPH_FIELD(c, Ray2);
  ZEPH_FIELD(c, Warp1);
  ZEPH_FIELD(c, Zone_New);
  ZEPH_FIELD(c, ImageDirectionObj);
  ZEPH_FIELD(c, ImageRoomName);
  ZEPH_FIELD(c, Button_SetteiONObj);
  ZEPH_FIELD(c, ScrollViewObj);
  ZEPH_FIELD(c, Button_MapObj);
  ZEPH_FIELD(c, Panel_Warp_move);
  ZEPH_FIELD(c, BGM4obj);
  ZEPH_FIELD(c, finish_anime);
  ZEPH_FIELD(c, timer);
  ZEPH_METHOD(c, OnClickButton_ToOpening);
  ZEPH_METHOD(c, OnClickButton_ToHyouka);
}

}  // namespace game
