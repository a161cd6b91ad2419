#pragma once
namespace engine {
class SceneLibrary;
}

namespace game {

// Registers every component class of the game. Safe to call more than once.
void registerGameComponents();
// The game's own checks of its scene data.
void addGameSceneRules(engine::SceneLibrary& library);

}  // namespace game
