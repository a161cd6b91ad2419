#include "game/ads/ad_placements.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/scene/scene_library.h"
#include "game/ads/ad_mob_banner.h"
#include "game/ads/ad_mob_inter_stitial.h"
#include "game/ads/ad_mob_reward.h"

namespace game::ads {

namespace {

// Only a root object can outlive its scene; a banner deeper down would be lost
// with the first scene change and never come back.
void checkBannerAtRoot(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    if (!o.getComponent<AdMobBanner>() || !o.parent()) return;
    problems.push_back({o.source().file, o.source().line, o.name() + ": AdMobBanner must be on a root object"});
  });
}

}  // namespace

void initialize(engine::Engine& engine) {
  engine.ads().initialize([] {});
}

void registerAdComponents(engine::Registry& registry) {
  registry.add<AdMobBanner>("AdMobBanner");
  registry.add<AdMobInterStitial>("AdMobInterStitial");
  registry.add<AdMobReward>("AdMobReward");
}

void addAdSceneRules(engine::SceneLibrary& library) { library.addRule(checkBannerAtRoot); }

}  // namespace game::ads
