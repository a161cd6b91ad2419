#pragma once
// What the inventory needs of the scene data, checked when the scene loads.

#include <vector>

#include "engine/scene/scene_library.h"

namespace game {

// Every item carries Item_Get and a BoxCollider; every combinable item of the
// inventory carries Item_ID with both source items set.
void checkInventoryScene(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems);

}  // namespace game
