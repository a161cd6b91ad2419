#pragma once
// The rewarded video that pays for hints and puzzle answers: loaded when the
// game scene starts and again after every reward; a request that finds the
// video not ready waits five seconds, then shows it or loads afresh. The
// player reads what went wrong in the hint confirmation's message label.

#include <memory>
#include <string>

#include "engine/ads/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}

namespace game {

namespace ads {
inline constexpr std::string_view kLoadingLine = "Loading the rewarded ad.";
inline constexpr std::string_view kLoadFailedLine = "Rewarded ad failed to load an ad with error : ";
inline constexpr std::string_view kLoadedLine = "Rewarded ad loaded with response : ";
inline constexpr float kNotReadyWait = 5.0f;
}  // namespace ads

class AdMobReward : public engine::Component {
 public:
  engine::ComponentRef<engine::TextLabel> TextKakunin2;
  engine::ObjectRef Language_Data;
  engine::ObjectRef NextHintControllerObj;

  ~AdMobReward() override;
  void start() override;

  void LoadRewardedAd();
  void ShowRewardedAd1();

  static void describe(engine::ClassBuilder<AdMobReward>& c);

 private:
  enum class Message { LoadFailed, Interrupted, Reloading };

  void startLoading();
  void received(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error);
  void show();
  void WaitAd1();
  void pay();
  void showMessage(Message message);

  std::shared_ptr<engine::RewardedAd> rewardedAd;
  std::string _adUnitId;
};

}  // namespace game
