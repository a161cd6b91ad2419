#pragma once
// The interstitial between the title screen and the game: loaded when the
// title scene starts, shown on the way into the game, and the game scene loads
// when it closes or fails, or at once when there is none to show.

#include <memory>
#include <string>

#include "engine/ads/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class AdMobInterStitial : public engine::Component {
 public:
  ~AdMobInterStitial() override;
  void start() override;

  void LoadInterstitialAd();
  void ShowAd();

  static void describe(engine::ClassBuilder<AdMobInterStitial>& c);

 private:
  void take(std::shared_ptr<engine::InterstitialAd> ad);
  void goToGame();

  std::string _adUnitId;
  std::shared_ptr<engine::InterstitialAd> interstitialAd;
};

}  // namespace game
