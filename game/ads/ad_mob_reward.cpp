/*
 * Runs the rewarded video as a cycle: load, show on request, pay the hint controller, load again.
 * Answers arrive later through received(), which stores the video or reports the failure;
 * ShowRewardedAd1 and WaitAd1 both check that it can be shown before calling show(). Load and
 * reward callbacks go through a ComponentRef, since the placement may be destroyed before they
 * run.
 */
#include "game/ads/ad_mob_reward.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text_label.h"
#include "game/ads/ad_placements.h"
#include "game/flow/game_settings.h"
#include "game/ui/language_data.h"
#include "game/ui/next_hint_controller.h"

namespace game {

namespace {

using Self = engine::ComponentRef<AdMobReward>;

}  // namespace

AdMobReward::~AdMobReward() { ads::release(rewardedAd); }

void AdMobReward::start() {
  _adUnitId = gameSettings(engine()).rewardedUnitId;
  startLoading();
}

// Shared by start() and a wait that ended without a video, so initialization can be requested more
// than once per engine.
void AdMobReward::startLoading() {
  ads::initialize(engine());
  LoadRewardedAd();
}

void AdMobReward::LoadRewardedAd() {
  ads::release(rewardedAd);
  engine().log().info(ads::kLoadingLine);
  engine().ads().loadRewarded(
      _adUnitId, engine::AdRequest{},
      ads::answerFor<engine::RewardedAd>(
          Self(this), [](AdMobReward& placement, std::shared_ptr<engine::RewardedAd> ad,
                         const std::optional<engine::AdError>& error) { placement.received(std::move(ad), error); }));
}

void AdMobReward::received(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error) {
  // A failed answer leaves rewardedAd alone, so a video another load has delivered meanwhile stays
  // usable. An absent ad without an error counts as a failure too, logged with no description.
  if (!ad || error) {
    engine().log().error(std::string(ads::kLoadFailedLine) + (error ? error->description : std::string()));
    showMessage(Message::LoadFailed);
    return;
  }
  engine().log().info(std::string(ads::kLoadedLine) + ad->responseDescription());
  // Two loads in flight both answer: the earlier video is released, not leaked.
  ads::release(rewardedAd);
  rewardedAd = std::move(ad);
}

void AdMobReward::ShowRewardedAd1() {
  // With no video held, the press only starts a load; nothing is shown when it arrives, so the
  // player has to ask again.
  if (!rewardedAd) {
    LoadRewardedAd();
    return;
  }
  if (rewardedAd->canShow()) {
    show();
    return;
  }
  waitThen(ads::kNotReadyWait, [this] { WaitAd1(); });
  showMessage(Message::Interrupted);
}

void AdMobReward::WaitAd1() {
  // Checked afresh, null included, because a load or a failure during the wait may have changed
  // what is held.
  if (rewardedAd && rewardedAd->canShow()) {
    show();
    return;
  }
  startLoading();
  showMessage(Message::Reloading);
}

// Both ways of showing pay alike: the reward goes to what the player asked for
// last, and the next video starts loading.
void AdMobReward::show() {
  // Callers must have checked rewardedAd. The reward callback looks the placement up again, and
  // pays before loading the next video.
  const Self self(this);
  rewardedAd->show([self] {
    AdMobReward* placement = self.get();
    if (!placement) return;
    placement->pay();
    placement->LoadRewardedAd();
  });
}

void AdMobReward::pay() {
  // Without the object or its controller nothing is paid, yet the caller still loads the next
  // video.
  if (!NextHintControllerObj) return;
  if (NextHintController* hints = NextHintControllerObj->getComponent<NextHintController>()) hints->AdMobReward_Get();
}

void AdMobReward::showMessage(Message message) {
  // The field Language_Data hides the class of the same name, hence the game:: in front of the
  // type.
  const game::Language_Data* texts = Language_Data ? Language_Data->getComponent<game::Language_Data>() : nullptr;
  if (!texts) return;
  // Read for each message, so a language changed in the preferences applies from the next one on.
  const Language language = readLanguage(engine().prefs());
  switch (message) {
    case Message::LoadFailed:
      fillText(TextKakunin2.get(), language, texts->TextKakunin21_Jp, texts->TextKakunin21_En);
      return;
    case Message::Interrupted:
      fillText(TextKakunin2.get(), language, texts->TextKakunin22_Jp, texts->TextKakunin22_En);
      return;
    case Message::Reloading:
      fillText(TextKakunin2.get(), language, texts->TextKakunin23_Jp, texts->TextKakunin23_En);
      return;
  }
}

void AdMobReward::describe(engine::ClassBuilder<AdMobReward>& c) {
  ZEPH_FIELD(c, TextKakunin2);
  ZEPH_FIELD(c, Language_Data);
  ZEPH_FIELD(c, NextHintControllerObj);
  ZEPH_METHOD(c, LoadRewardedAd);
  ZEPH_METHOD(c, ShowRewardedAd1);
}

}  // namespace game
