#pragma once
// The finale, once the last mechanism has run: the interface goes, the ending
// music starts, two doors swing open, the camera tours a fixed set of poses,
// the screen fades to white and back, the end picture rises and the end text
// fades in, and two buttons offer the title and the game's review page.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}

namespace game {

namespace finale {
inline constexpr int kWaiting = 0;
inline constexpr int kResting = 19;  // the two buttons are shown
inline constexpr float kStartDelay = 4.0f;
}  // namespace finale

class FinishController_X2 : public engine::Component {
 public:
  engine::ObjectRef LastSystem;
  engine::ObjectRef MainCameraObj;
  engine::ObjectRef DoorObj;
  engine::ObjectRef DoorObj2;
  engine::ObjectRef Finish_EndingObj;
  engine::ObjectRef RayLast;
  engine::ObjectRef ImageFinish;
  engine::ObjectRef TextFinishObj;
  engine::ObjectRef buttonFinishObj;
  engine::ObjectRef buttonHyoukaObj;
  engine::ComponentRef<engine::TextLabel> TextHyouka;
  engine::ObjectRef Ray1;
  engine::ObjectRef Ray2;
  engine::ObjectRef Warp1;
  engine::ObjectRef Zone_New;
  engine::ObjectRef ImageDirectionObj;
  engine::ObjectRef ImageRoomName;
  engine::ObjectRef Button_SetteiONObj;
  engine::ObjectRef ScrollViewObj;
  engine::ObjectRef Button_MapObj;
  engine::ObjectRef Panel_Warp_move;
  engine::ObjectRef BGM4obj;

  void start() override;
  void update() override;

  void OnClickButton_ToOpening();
  void OnClickButton_ToHyouka();

  static void describe(engine::ClassBuilder<FinishController_X2>& c);

 private:
  void runStage(int stage, float dt);
  // Counts the stage's time; past limit, the next stage begins with the timer at 0.
  bool countTo(float limit, float dt);
  void advance(bool keepTimer = false);
  void waitForLastMechanism(float dt);
  void hideInterface();
  void aimCamera(const engine::Vec3& position, const engine::Vec3& rotation) const;
  void swingDoors(float dt);
  void fadeToWhite();
  void fadeBack();
  void placeEndPicture();
  void raiseEndPicture();
  void showEndText();
  void fadeInEndText();
  void showButtons();

  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef MusicControllerObj;
  int finish_anime = finale::kWaiting;
  float timer = 0.0f;
};

}  // namespace game

namespace engine {
class SceneLibrary;
}

namespace game {
// The finale's scene checks: its last mechanism must be an item mechanism.
void addFinaleSceneRules(engine::SceneLibrary& library);
}  // namespace game
