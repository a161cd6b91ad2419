#include "game/ads/ad_mob_inter_stitial.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/ads/ad_placements.h"
#include "game/flow/game_settings.h"

namespace game {

namespace {

using Self = engine::ComponentRef<AdMobInterStitial>;

// The network may answer after the title scene is gone: every callback holds
// the placement by a reference that reads empty then.
template <class F>
auto onPlacement(Self self, F f) {
  return [self, f](auto&&...) {
    if (AdMobInterStitial* placement = self.get()) f(*placement);
  };
}

}  // namespace

AdMobInterStitial::~AdMobInterStitial() {
  if (interstitialAd) interstitialAd->destroy();
}

void AdMobInterStitial::start() {
  _adUnitId = gameSettings().interstitialUnitId;
  ads::initialize(engine());
  LoadInterstitialAd();
}

void AdMobInterStitial::LoadInterstitialAd() {
  if (interstitialAd) {
    interstitialAd->destroy();
    interstitialAd.reset();
  }
  engine::AdRequest request;
  request.keywords.push_back(gameSettings().interstitialKeyword);
  const Self self(this);
  engine().ads().loadInterstitial(
      _adUnitId, request,
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        if (!ad || error) return;  // no message and no retry
        AdMobInterStitial* placement = self.get();
        if (!placement) {
          ad->destroy();  // nobody is left to show it
          return;
        }
        placement->take(std::move(ad));
      });
}

void AdMobInterStitial::take(std::shared_ptr<engine::InterstitialAd> ad) {
  interstitialAd = std::move(ad);
  const Self self(this);
  engine::InterstitialEvents& events = interstitialAd->events;
  events.paid.push_back([] {});
  events.impressionRecorded.push_back([] {});
  events.clicked.push_back([] {});
  events.fullScreenOpened.push_back([] {});
  events.fullScreenClosed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.goToGame(); }));
  events.fullScreenFailed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.goToGame(); }));
  events.fullScreenClosed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.LoadInterstitialAd(); }));
  events.fullScreenFailed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.LoadInterstitialAd(); }));
}

void AdMobInterStitial::ShowAd() {
  if (interstitialAd && interstitialAd->canShow()) {
    interstitialAd->show();
    return;
  }
  goToGame();
}

void AdMobInterStitial::goToGame() { engine().requestSceneLoad(ads::kGameScene); }

void AdMobInterStitial::describe(engine::ClassBuilder<AdMobInterStitial>& c) {
  c.method("ShowAd", &AdMobInterStitial::ShowAd).method("LoadInterstitialAd", &AdMobInterStitial::LoadInterstitialAd);
}

}  // namespace game
