#pragma once
// Hints and puzzle answers: the hint for the first unfinished step, covered by
// a confirmation until a rewarded video has been watched for it, and for steps
// that end in a puzzle panel an answer button whose video solves the panel.
// Also keeps the settings out of the way while an item is shown enlarged.

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}

namespace game {

namespace hints {
// AdMobReward_Type: what the next reward pays for.
inline constexpr int kPaysHint = 1;
inline constexpr int kPaysAnswer = 2;
inline constexpr int kNone = -1;  // ZenOpen_HintNum, nextHintMin before any hint
inline constexpr std::string_view kSolvedJp = "\n\n\n\n\n\nパズルを解除しました！";
inline constexpr std::string_view kSolvedEn = "\n\n\n\n\n\nsolved the puzzle！";
inline constexpr std::string_view kAnswerUpperJp = "パズル解除";
inline constexpr std::string_view kAnswerUpperEn = "solve the puzzle";
inline constexpr std::string_view kAnswerLowerJp = "Boxオープン\n↓";
inline constexpr std::string_view kAnswerLowerEn = "Open the Box\n↓";
}  // namespace hints

class NextHintController : public engine::Component {
 public:
  std::vector<engine::ObjectRef> All_GimmickH;
  engine::ObjectRef Button_SetteiObj;
  engine::ObjectRef PanelHintObj;
  engine::ObjectRef PanelSetteiObj;
  engine::ComponentRef<engine::TextLabel> TextHint;
  engine::ObjectRef Panel_ReallyObj;
  engine::ComponentRef<engine::TextLabel> TextKakunin;
  engine::ObjectRef ImageHint_Obj;
  std::vector<int> ImageHint_Bangous;
  std::vector<engine::PictureRef> ImageHints;
  std::vector<int> puzzleGimmick_Num;
  engine::ObjectRef ButtonPuzzle_AnsewObj;
  engine::ObjectRef Language_Data;
  engine::ObjectRef GradationControllerObj;
  engine::ComponentRef<engine::TextLabel> ButtonPuzzle_Ansew_Text1;
  engine::ComponentRef<engine::TextLabel> ButtonPuzzle_Ansew_Text2;
  engine::ObjectRef Google_AdMobRewardObj;

  void start() override;
  void update() override;

  void OnClickButton_NextHint();
  void OnClickButton_KakuninOK();
  void OnClickButton_KakuninNO();
  void OnClick_ButtonPuzzle_Ansew();
  void OnClickButton_HintPanelOff();
  // The player has watched a video to its reward.
  void AdMobReward_Get();

  static void describe(engine::ClassBuilder<NextHintController>& c);

 private:
  // The first step whose lock is not yet open, or kNone.
  int firstPendingStep() const;
  void fillTexts();
  const engine::PictureRef* pictureOf(int step) const;
  void showPicture();
  void showAnswerButton();
  void requestVideo(int pays);
  void payAnswer();
  void payHint();
  void startFlash() const;

  engine::ObjectRef GetItemControllerObj;
  int AdMobReward_Type = hints::kPaysHint;
  int ZenOpen_HintNum = hints::kNone;
  int nextHintMin = hints::kNone;
};

}  // namespace game
