#pragma once
// What the doors need of the scene data, checked when the scene loads.

#include <vector>

#include "engine/scene/scene_library.h"

namespace game {

// An opened door must let the player through: posed as its animator opens it,
// the moving part leaves most of the doorway (the door's tap box, across and
// up) clear. A leaf whose open pose is its closed one, or that slides to the
// middle of its doorway instead of swinging on its hinge, is refused.
void checkDoorways(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems);

}  // namespace game
