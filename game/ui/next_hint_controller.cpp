/*
 * Finds the first lock in the hint list that is still closed and shows its hint text, picture and,
 * for some steps, an answer button. Opening the panel stores the step in nextHintMin, which the
 * later clicks and payments reuse. The hint stays behind a confirm panel until a rewarded video
 * pays for it; AdMobReward_Type, set before the video is requested, decides whether the reward
 * uncovers the hint or marks the puzzle solved. Each frame the settings button also follows the
 * state of the inventory view.
 */
#include "game/ui/next_hint_controller.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ad_mob_reward.h"
#include "game/inventory/get_item_controller.h"
#include "game/locks/boxes.h"
#include "game/locks/item_mechanisms.h"
#include "game/locks/other_mechanisms.h"
#include "game/navigation/t_door.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_data.h"

namespace game {

namespace {

void setActive(const engine::ObjectRef& object, bool active) {
  if (object) object->setActive(active);
}

// A null object counts as hidden.
bool shown(const engine::ObjectRef& object) { return object && object->activeSelf(); }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A step is pending while one of its lock components is not yet open. Locks
// opened by a plain tap or by placing items in order have no hint of their own.
template <class... Locks>
bool anyNotOpen(const engine::Object& object) {
  // The fold stops at the first closed lock, and a component the object lacks counts as not
  // pending. With an opened tBox_Pass_Open and a closed System_Item_Open the result is true; with
  // none of the listed types it is false.
  return ((object.getComponent<Locks>() && !object.getComponent<Locks>()->opened()) || ...);
}

bool pending(const engine::Object& object) {
  return anyNotOpen<tDoor_Pass_Open, tDoor_Key_Open, tBox_Pass_Open, tBox_Key_Open, System_Pass_Open, System_Item_Open,
                    System_Others_Open>(object);
}

// The puzzle panel of the lock counts as solved; the lock opens by its own rules.
template <class... Panels>
void markSolved(const engine::Object& object) {
  ((object.getComponent<Panels>() ? void(object.getComponent<Panels>()->seikaiZumi = 1) : void()), ...);
}

void fill(engine::TextLabel* label, Language language, std::string_view jp, std::string_view en) {
  fillText(label, language, std::string(jp), std::string(en));
}

}  // namespace

void NextHintController::start() {
  setActive(PanelSetteiObj, false);
  GetItemControllerObj = scene().findWithTag("GetItemController");
}

void NextHintController::update() {
  const GetItemController* inventory = inventoryOf(GetItemControllerObj);
  if (!inventory) return;
  const std::string& sel = inventory->IconSelect2_OnOff;
  // Opening the item view also closes the settings panel. The closing state brings back the button
  // alone, and any other state leaves both as they are.
  if (sel == inventory::kViewOpen) {
    setActive(PanelSetteiObj, false);
    setActive(Button_SetteiObj, false);
  } else if (sel == inventory::kViewClosing && !shown(Button_SetteiObj)) {
    setActive(Button_SetteiObj, true);
  }
}

// List order is hint order: the lowest index with a closed lock wins, even if later locks are
// already open. Null entries are skipped but keep their index, since texts and pictures are looked
// up by the same number.
int NextHintController::firstPendingStep() const {
  for (std::size_t i = 0; i < All_GimmickH.size(); ++i)
    if (All_GimmickH[i] && pending(*All_GimmickH[i])) return static_cast<int>(i);
  return hints::kNone;
}

void NextHintController::OnClickButton_NextHint() {
  // When nothing is pending, nextHintMin keeps its earlier value, so the last hint is shown again
  // rather than none.
  if (const int step = firstPendingStep(); step != hints::kNone) nextHintMin = step;
  if (nextHintMin != hints::kNone) {
    setActive(PanelHintObj, true);
    fillTexts();
    showPicture();
    showAnswerButton();
  }
  // A hint unlocked before shows at once.
  setActive(Panel_ReallyObj, ZenOpen_HintNum != nextHintMin);
  startFlash();
}

void NextHintController::fillTexts() {
  const game::Language_Data* texts = Language_Data ? Language_Data->getComponent<game::Language_Data>() : nullptr;
  const Language language = readLanguage(engine().prefs());
  if (texts) {
    fillText(TextKakunin.get(), language, texts->TextKakunin2_Jp, texts->TextKakunin2_En);
    const auto step = static_cast<std::size_t>(nextHintMin);
    // Both languages must have a row for the step; otherwise the label keeps its old text.
    if (step < texts->NextHints_Jp.size() && step < texts->NextHints_En.size())
      fillText(TextHint.get(), language, texts->NextHints_Jp[step], texts->NextHints_En[step]);
  }
  // The button captions come from constants, so they are filled even without a Language_Data
  // object.
  fill(ButtonPuzzle_Ansew_Text1.get(), language, hints::kAnswerUpperJp, hints::kAnswerUpperEn);
  fill(ButtonPuzzle_Ansew_Text2.get(), language, hints::kAnswerLowerJp, hints::kAnswerLowerEn);
}

// The picture of the step's last listing, or null.
const engine::PictureRef* NextHintController::pictureOf(int step) const {
  // The search runs from the back, so a step listed twice gets its later picture.
  const auto listed = std::find(ImageHint_Bangous.rbegin(), ImageHint_Bangous.rend(), step);
  if (listed == ImageHint_Bangous.rend()) return nullptr;
  // Turns the reverse position into a forward index. For the list {2, 5, 2} and step 2, the
  // distance to rend is 3, giving index 2.
  const auto index = static_cast<std::size_t>(std::distance(listed, ImageHint_Bangous.rend()) - 1);
  // ImageHints may be shorter than the number list; a step without a picture there counts as
  // having none.
  return index < ImageHints.size() ? &ImageHints[index] : nullptr;
}

void NextHintController::showPicture() {
  const engine::PictureRef* picture = pictureOf(nextHintMin);
  // Hiding the object when there is no picture keeps the previous step's image from staying on
  // screen.
  setActive(ImageHint_Obj, picture != nullptr);
  if (!picture || !ImageHint_Obj) return;
  if (auto* image = ImageHint_Obj->getComponent<engine::Image>()) image->picture = *picture;
}

void NextHintController::showAnswerButton() {
  const bool offered = contains(puzzleGimmick_Num, nextHintMin);
  // Switches the button only when its state differs from the wanted one.
  if (offered != shown(ButtonPuzzle_AnsewObj)) setActive(ButtonPuzzle_AnsewObj, offered);
}

// Each button says what its video pays for: a hint bought after an answer
// that earned nothing is still paid as a hint.
void NextHintController::OnClickButton_KakuninOK() { requestVideo(hints::kPaysHint); }

void NextHintController::OnClick_ButtonPuzzle_Ansew() { requestVideo(hints::kPaysAnswer); }

void NextHintController::requestVideo(int pays) {
  // Stored before the video is asked for, because AdMobReward_Get reads it to choose the payment.
  AdMobReward_Type = pays;
  if (!Google_AdMobRewardObj) return;
  if (AdMobReward* video = Google_AdMobRewardObj->getComponent<AdMobReward>()) video->ShowRewardedAd1();
}

void NextHintController::AdMobReward_Get() {
  // Any value other than kPaysAnswer is paid as a hint.
  if (AdMobReward_Type == hints::kPaysAnswer) {
    payAnswer();
    return;
  }
  payHint();
}

void NextHintController::payAnswer() {
  // A negative step turns into a huge unsigned value here, so the size check below rejects it
  // along with steps past the end.
  const auto step = static_cast<std::size_t>(nextHintMin);
  if (step < All_GimmickH.size() && All_GimmickH[step])
    markSolved<tBox_Pass_Open, System_Pass_Open, tDoor_Pass_Open>(*All_GimmickH[step]);
  // The solved message replaces the hint in the same label until the panel is next opened and
  // fillTexts runs again.
  fill(TextHint.get(), readLanguage(engine().prefs()), hints::kSolvedJp, hints::kSolvedEn);
  setActive(ButtonPuzzle_AnsewObj, false);
  AdMobReward_Type = hints::kPaysHint;
}

void NextHintController::payHint() {
  setActive(Panel_ReallyObj, false);
  startFlash();
  // Only the latest paid step is remembered. After paying for step 3 and then step 4, step 3 would
  // ask for confirmation again.
  ZenOpen_HintNum = nextHintMin;
}

void NextHintController::OnClickButton_KakuninNO() { OnClickButton_HintPanelOff(); }

void NextHintController::OnClickButton_HintPanelOff() {
  setActive(PanelHintObj, false);
  // The confirm panel is put back while the hint panel is hidden; a reopening for the step in
  // ZenOpen_HintNum takes it away again.
  setActive(Panel_ReallyObj, true);
  startFlash();
}

void NextHintController::startFlash() const { requestFlash(GradationControllerObj); }

void NextHintController::describe(engine::ClassBuilder<NextHintController>& c) {
  ZEPH_FIELD(c, All_GimmickH);
  ZEPH_FIELD(c, Button_SetteiObj);
  ZEPH_FIELD(c, PanelHintObj);
  ZEPH_FIELD(c, PanelSetteiObj);
  ZEPH_FIELD(c, TextHint);
  ZEPH_FIELD(c, Panel_ReallyObj);
  ZEPH_FIELD(c, TextKakunin);
  ZEPH_FIELD(c, ImageHint_Obj);
  ZEPH_FIELD(c, ImageHint_Bangous);
  ZEPH_FIELD(c, ImageHints);
  ZEPH_FIELD(c, puzzleGimmick_Num);
  ZEPH_FIELD(c, ButtonPuzzle_AnsewObj);
  ZEPH_FIELD(c, Language_Data);
  ZEPH_FIELD(c, GradationControllerObj);
  ZEPH_FIELD(c, ButtonPuzzle_Ansew_Text1);
  ZEPH_FIELD(c, ButtonPuzzle_Ansew_Text2);
  ZEPH_FIELD(c, Google_AdMobRewardObj);
  ZEPH_FIELD(c, AdMobReward_Type);
  ZEPH_FIELD(c, ZenOpen_HintNum);
  ZEPH_FIELD(c, nextHintMin);
  ZEPH_METHOD(c, OnClickButton_NextHint);
  ZEPH_METHOD(c, OnClickButton_KakuninOK);
  ZEPH_METHOD(c, OnClickButton_KakuninNO);
  ZEPH_METHOD(c, OnClick_ButtonPuzzle_Ansew);
  ZEPH_METHOD(c, OnClickButton_HintPanelOff);
  ZEPH_METHOD(c, AdMobReward_Get);
}

}  // namespace game
