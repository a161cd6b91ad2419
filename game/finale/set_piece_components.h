#pragma once
// Registration of the elevator, warp points, compass, room map and the
// scripted movers. Their scene data is checked with the locks' data checks.

namespace engine {
class Registry;
}

namespace game {
void registerSetPieceComponents(engine::Registry& registry);
}  // namespace game
