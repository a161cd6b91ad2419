#pragma once
// The push-order panel: numbered buttons pressed in order, one mark turning
// black per accepted press. A complete entry is judged at once; a wrong one
// sounds the failure cue and clears itself a second later. Only a panel box
// whose extra items are all held can take a right entry.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

class tPassWpush_Base : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef myBox_Obj;
  std::string Answer;
  std::vector<engine::ObjectRef> pushPanels;
  std::vector<engine::ObjectRef> markPoints;

  void start() override;
  void update() override;
  void PushBtn(int bangou);
  void AnswerCheck();
  void MojiReset();

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<tPassWpush_Base>& c);

 private:
  engine::ObjectRef MusicControllerObj;
  std::string pushOKtime{"OK"};
  std::string pushBtnMoji;

  bool boxReady() const;
  void paintMarks();
};

class tPassWpush_Btn : public engine::Component, public SceneDataChecked {
 public:
  int Btn_Bangou = 0;
  engine::ObjectRef PassWpushObj;
  engine::ObjectRef HyoujiPlane;

  void start() override;
  void OnClickPushPanel();
  void BtnReset();

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<tPassWpush_Btn>& c);

 private:
  engine::Vec3 hyoujiPanelPos_ex{0.0f};
};

}  // namespace game
