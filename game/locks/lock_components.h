#pragma once
// Registration of the boxes, mechanisms and doors with their animators, and
// the checks of their scene data when a scene loads.

namespace engine {
class Registry;
class SceneLibrary;
}  // namespace engine

namespace game {

void registerLockComponents(engine::Registry& registry);
void addLockSceneRules(engine::SceneLibrary& library);

}  // namespace game
