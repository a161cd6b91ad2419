#include "game/ads/ad_mob_banner.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/ads/ad_placements.h"
#include "game/flow/game_settings.h"

namespace game {

namespace {

// Empty again once its object is gone, so a new engine starts without one.
engine::ComponentRef<AdMobBanner>& liveBanner() {
  static engine::ComponentRef<AdMobBanner> banner;
  return banner;
}

}  // namespace

const engine::ComponentRef<AdMobBanner>& AdMobBanner::instance() { return liveBanner(); }

void AdMobBanner::start() {
  if (liveBanner()) {
    scene().destroy(object());
    return;
  }
  liveBanner() = this;
  object().markSurviveSceneChange();
  ads::initialize(engine());
  bannerView = engine().ads().createBanner(gameSettings().bannerUnitId, engine::BannerSize::Standard,
                                           engine::BannerPosition::Bottom);
  if (bannerView) bannerView->load(engine::AdRequest{});
}

void AdMobBanner::describe(engine::ClassBuilder<AdMobBanner>&) {}

}  // namespace game
