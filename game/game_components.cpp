#include "game/game_components.h"

#include "engine/scene/scene_library.h"

namespace game {

void registerGameComponents() {}

void addGameSceneRules(engine::SceneLibrary& library) {
  // Saved lists name boxes, doors and items by their scene names.
  library.addRule(engine::uniqueNamesRule({"Box", "Door", "Item"}));
}

}  // namespace game
