/*
 * Decides which banner lives through a slot in the engine's state, which start() checks before it
 * creates an ad.
 */
#include "game/ads/ad_mob_banner.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/ads/ad_placements.h"
#include "game/flow/game_settings.h"

namespace game {

namespace {

// The one live banner placement of an engine; empty again once its object is gone.
struct LiveBanner {
  engine::ComponentRef<AdMobBanner> placement;
};

}  // namespace

const engine::ComponentRef<AdMobBanner>& AdMobBanner::instance(engine::Engine& engine) {
  return engine.state().get<LiveBanner>().placement;
}

void AdMobBanner::start() {
  engine::ComponentRef<AdMobBanner>& live = engine().state().get<LiveBanner>().placement;
  if (live) {
    // Takes the whole object along, with any other components on it, and returns before a second
    // banner is requested.
    scene().destroy(object());
    return;
  }
  // Claimed first, so a placement starting later finds the slot taken even if no banner could be
  // created.
  live = this;
  object().markSurviveSceneChange();
  ads::initialize(engine());
  bannerView = engine().ads().createBanner(gameSettings(engine()).bannerUnitId, engine::BannerSize::Standard,
                                           engine::BannerPosition::Bottom);
  if (bannerView) bannerView->load(engine::AdRequest{});
}

void AdMobBanner::describe(engine::ClassBuilder<AdMobBanner>&) {}

}  // namespace game
