#pragma once
// Registration of the dial code, push-order and box-pushing panels. Their
// scene data is checked when a scene loads with the locks' checks, since each
// panel reports its problems in the same way.

namespace engine {
class Registry;
}

namespace game {

void registerPanelComponents(engine::Registry& registry);

}  // namespace game
