#pragma once
// The title screen: finds out whether a saved game exists, offers a new game
// (with a confirmation and an erase over saved progress), continue, the
// language panel and the three-page how-to panel, and leaves for the game
// scene through the interstitial placement. Meanwhile the sky turns slowly
// and the camera sweeps the backdrop in four straight legs, a flash hiding
// each jump to the next leg.

#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class OpeningController : public engine::Component {
 public:
  engine::ObjectRef Panel_ReallyObj;
  engine::ComponentRef<engine::TextLabel> TextKakunin;
  engine::ComponentRef<engine::TextLabel> TextTitle;
  engine::ComponentRef<engine::TextLabel> TextTitleSab;
  engine::ObjectRef Button_ContinueObj;
  engine::ObjectRef Language_Data;
  engine::ObjectRef GradationControllerObj;
  engine::ObjectRef Google_AdMobInterStitialObj;
  engine::ObjectRef cameraObj;
  engine::ObjectRef Panel_Language;
  engine::ComponentRef<engine::TextLabel> Text_Jp;
  engine::ComponentRef<engine::TextLabel> Text_En;
  engine::ObjectRef Panel_HowTo;
  engine::ObjectRef ButtonL;
  engine::ObjectRef ButtonR;
  engine::ComponentRef<engine::TextLabel> Text_HowToDai;
  engine::ComponentRef<engine::TextLabel> Text_HowTo;
  engine::ComponentRef<engine::Image> ImageSetsumei;
  engine::PictureRef setsu1;
  engine::PictureRef setsu2;
  engine::PictureRef setsu3;

  void start() override;
  void update() override;

  void OnClickButton_ToStart();
  void OnClickButton_No();
  void OnClickButton_OkStart();
  void OnClickButton_Continue();
  void OnClickButton_LanguageON();
  void OnClickButton_LanguageOFF();
  void OnClickButton_Japan();
  void OnClickButton_English();
  void OnClickButton_HowToON();
  void OnClickButton_HowToOFF();
  void OnClickButton_L();
  void OnClickButton_R();

  static void describe(engine::ClassBuilder<OpeningController>& c);

 private:
  void LanguageChange();
  void selectHyouji();
  void showInterstitial();
  void turnSky();
  void sweepCamera();
  void setUpLeg(int leg);
  bool moveLeg(int leg);
  void quitOnBackKey();

  std::string data;              // "Ari" when saved progress exists
  float _anglePerFrame = -1.0f;  // degrees per second
  float _rot = 0.0f;
  int anime = 0;  // sweep state: even sets a leg up, odd moves along it
  float timer = 0.0f;
  float moveTime = 10.0f;
  float rate = 0.0f;
  int page = 0;
};

}  // namespace game
