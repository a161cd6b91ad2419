#pragma once
// What the three ad placements share, their registration and the checks of
// their scene data.

#include <string_view>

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

void registerAdComponents(engine::Registry& registry);
void addAdSceneRules(engine::SceneLibrary& library);

}  // namespace game::ads
