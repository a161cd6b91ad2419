/*
 * Tells the engine which component classes the game has and which checks its scene data must pass.
 * Registration binds each class to a name; locks, tile boards, panels, ads and set pieces add
 * theirs through functions of their own. A scene rule receives the scene and a list of problems,
 * and the elevator rule here adds to that list with the file and line of the object concerned.
 */
#include "game/game_components.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_library.h"
#include "game/ads/ad_placements.h"
#include "game/finale/finish_controller_x2.h"
#include "game/finale/set_piece_components.h"
#include "game/flow/game_controller.h"
#include "game/inventory/content_click_listener.h"
#include "game/inventory/get_item_controller.h"
#include "game/inventory/inventory_scene_rules.h"
#include "game/inventory/item_get.h"
#include "game/inventory/item_id.h"
#include "game/locks/lock_components.h"
#include "game/navigation/door_scene_rules.h"
#include "game/navigation/ev_controller.h"
#include "game/navigation/item_zoom.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/room_id.h"
#include "game/navigation/zoom_telescope.h"
#include "game/navigation/zoom_zone.h"
#include "game/puzzles/cell_board.h"
#include "game/puzzles/panel_components.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_controller.h"
#include "game/ui/language_data.h"
#include "game/ui/music_disc.h"
#include "game/ui/next_hint_controller.h"
#include "game/ui/opening_controller.h"
#include "game/ui/screen_point_controller.h"
#include "game/ui/settei_controller.h"

namespace game {

namespace {

// The camera places itself on the saved viewpoint before the main scene
// controller reads its room.
constexpr int kCameraOrder = -100;

bool carriesElevator(const engine::Object& object) { return object.getComponent<EvController>() != nullptr; }

// One switched-off ancestor is enough to leave an object out, so an elevator that is active itself
// but sits under an inactive parent is not counted.
bool activeAtLoad(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// Every elevator reports its start to the main scene controller; a count that
// differs from the scene's elevators would keep every room shown all game.
void checkElevatorCount(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  // Counted in a full pass of its own, because the walk may reach the controller before some of
  // the elevators.
  int elevators = 0;
  scene.forEachObject([&](engine::Object& o) {
    if (activeAtLoad(o) && carriesElevator(o)) ++elevators;
  });
  scene.forEachObject([&](engine::Object& o) {
    const GameController* game = o.getComponent<GameController>();
    // A scene without a GameController reports nothing, however many elevators it has. With
    // EvRoom_Num at 2 and three active elevators, the problem reads "EvRoom_Num is 2 but the scene
    // has 3 elevators (EvController)".
    if (!game || game->EvRoom_Num == elevators) return;
    // Points at the controller's place in the scene data, where EvRoom_Num is set, rather than at
    // an elevator.
    problems.push_back({o.source().file, o.source().line,
                        "EvRoom_Num is " + std::to_string(game->EvRoom_Num) + " but the scene has " +
                            std::to_string(elevators) + " elevators (EvController)"});
  });
}

}  // namespace

// These strings are what findComponentNamed is given to find a peer. Changing one makes such
// lookups return null, and their callers then skip the step silently.
void registerGameComponents() {
  engine::Registry& r = engine::registry();
  r.add<MainCameraController>("MainCameraController", kCameraOrder);
  r.add<GameController>("GameController");
  r.add<Room_ID>("Room_ID");
  r.add<Item_Zoom>("Item_Zoom");
  r.add<Zoom_Zone>("Zoom_Zone");
  r.add<Zoom_Telescope>("Zoom_Telescope");
  r.add<MusicDisc>("MusicDisc");
  r.add<GetItemController>("GetItemController");
  r.add<Item_Get>("Item_Get");
  r.add<Item_ID>("Item_ID");
  r.add<ContentClickListener>("ContentClickListener");
  registerLockComponents(r);
  registerTileBoardComponents(r);
  registerPanelComponents(r);
  ads::registerAdComponents(r);
  r.add<NextHintController>("NextHintController");
  r.add<FinishController_X2>("FinishController_X2");
  r.add<Language_Data>("Language_Data");
  r.add<OpeningController>("OpeningController");
  r.add<SetteiController>("SetteiController");
  r.add<LanguageController>("LanguageController");
  r.add<GradationController>("GradationController");
  r.add<ScreenPointController>("ScreenPointController");
  r.add<ScreenPointController2>("ScreenPointController2");
  registerSetPieceComponents(r);
}

// Unique names matter to the restore: GetItemController compares names only, so two items sharing
// one name would both be taken as held from a single saved entry.
void addGameSceneRules(engine::SceneLibrary& library) {
  // Saved lists name boxes, doors and items by their scene names.
  library.addRule(engine::uniqueNamesRule({"Box", "Door", "Item"}));
  library.addRule(checkElevatorCount);
  library.addRule(checkInventoryScene);
  addLockSceneRules(library);
  library.addRule(checkDoorways);
  addTileBoardSceneRules(library);
  ads::addAdSceneRules(library);
  addFinaleSceneRules(library);
  library.addRule(checkHintTables);
}

}  // namespace game
