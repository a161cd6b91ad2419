#pragma once
// The banner at the bottom of the screen: the first banner placement to start
// stays for the whole run of its engine; any later one removes itself.

#include <memory>

#include "engine/ads/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class AdMobBanner : public engine::Component {
 public:
  void start() override;

  // The engine's live banner placement, empty until one has started.
  static const engine::ComponentRef<AdMobBanner>& instance(engine::Engine& engine);

  static void describe(engine::ClassBuilder<AdMobBanner>& c);

 private:
  std::shared_ptr<engine::BannerAd> bannerView;
};

}  // namespace game
