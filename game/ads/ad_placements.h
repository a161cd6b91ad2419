#pragma once
// What the three ad placements share, their registration and the checks of
// their scene data.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ads/ad_network.h"
#include "engine/core/object_ref.h"

namespace engine {
class Engine;
class Registry;
class SceneLibrary;
}  // namespace engine

namespace game::ads {

// The scene every interstitial ends in.
inline constexpr std::string_view kGameScene = "MainScene";

// Initialises the ad network; loading never waits for its completion.
void initialize(engine::Engine& engine);

// Destroys and empties the held advertisement, if any.
template <class Ad>
void release(std::shared_ptr<Ad>& held) {
  if (!held) return;
  held->destroy();
  held.reset();
}

// The network may answer a load after the placement's scene is gone: the
// answer holds the placement by a reference that reads empty then, and an
// advertisement nobody is left to show is released.
template <class Ad, class Placement, class Received>
auto answerFor(engine::ComponentRef<Placement> self, Received received) {
  return [self, received](std::shared_ptr<Ad> ad, std::optional<engine::AdError> error) {
    Placement* placement = self.get();
    if (placement) {
      received(*placement, std::move(ad), error);
    } else if (ad) {
      ad->destroy();
    }
  };
}

void registerAdComponents(engine::Registry& registry);
void addAdSceneRules(engine::SceneLibrary& library);

}  // namespace game::ads
