/*
 * Holds one interstitial at a time and turns its outcome into a scene change. start() loads an ad,
 * the answer reaches take(), which hooks up the events, and ShowAd() either shows it or goes
 * straight to the game. Callbacks hold a ComponentRef instead of a bare pointer, because they can
 * outlive the component.
 */
#include "game/ads/ad_mob_inter_stitial.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/ads/ad_placements.h"
#include "game/flow/game_settings.h"

namespace game {

namespace {

using Self = engine::ComponentRef<AdMobInterStitial>;

// The ad's events may come after the title scene is gone, like its load.
template <class F>
auto onPlacement(const Self& self, F f) {
  // Accepts and drops whatever arguments an event passes, so one wrapper fits closed and failed
  // alike; once the placement is gone the call does nothing.
  return [self, f](auto&&...) {
    if (AdMobInterStitial* placement = self.get()) f(*placement);
  };
}

}  // namespace

AdMobInterStitial::~AdMobInterStitial() { ads::release(interstitialAd); }

void AdMobInterStitial::start() {
  // Must be set before LoadInterstitialAd, which passes it on with the request.
  _adUnitId = gameSettings(engine()).interstitialUnitId;
  ads::initialize(engine());
  LoadInterstitialAd();
}

void AdMobInterStitial::LoadInterstitialAd() {
  ads::release(interstitialAd);
  engine::AdRequest request;
  request.keywords.push_back(gameSettings(engine()).interstitialKeyword);
  engine().ads().loadInterstitial(
      _adUnitId, request,
      ads::answerFor<engine::InterstitialAd>(
          Self(this), [](AdMobInterStitial& placement, std::shared_ptr<engine::InterstitialAd> ad,
                         const std::optional<engine::AdError>& error) {
            if (ad && !error) placement.take(std::move(ad));  // on an error: no message, no retry
          }));
}

void AdMobInterStitial::take(std::shared_ptr<engine::InterstitialAd> ad) {
  // Expects a non-null ad: the events are reached through it right away, and the load callback has
  // already checked.
  interstitialAd = std::move(ad);
  const Self self(this);
  engine::InterstitialEvents& events = interstitialAd->events;
  events.paid.push_back([] {});
  events.impressionRecorded.push_back([] {});
  events.clicked.push_back([] {});
  events.fullScreenOpened.push_back([] {});
  events.fullScreenClosed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.goToGame(); }));
  // A failed showing leads into the game just as a closed one does, so the player isn't left on
  // the title.
  events.fullScreenFailed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.goToGame(); }));
  events.fullScreenClosed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.LoadInterstitialAd(); }));
  events.fullScreenFailed.push_back(onPlacement(self, [](AdMobInterStitial& p) { p.LoadInterstitialAd(); }));
}

void AdMobInterStitial::ShowAd() {
  if (interstitialAd && interstitialAd->canShow()) {
    interstitialAd->show();
    // No scene is requested here: the closed or failed event does that, so the game doesn't load
    // behind the open ad.
    return;
  }
  goToGame();
}

void AdMobInterStitial::goToGame() { engine().requestSceneLoad(ads::kGameScene); }

void AdMobInterStitial::describe(engine::ClassBuilder<AdMobInterStitial>& c) {
  ZEPH_METHOD(c, ShowAd);
  ZEPH_METHOD(c, LoadInterstitialAd);
}

}  // namespace game
