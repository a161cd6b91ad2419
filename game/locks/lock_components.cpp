/*
 * Makes the box, mechanism and door classes known to the registry and adds a rule that checks lock
 * data in a loaded scene. The rule goes through each object's components, gathers plain messages,
 * then turns them into problems that carry the object's place in the scene source.
 */
#include "game/locks/lock_components.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_library.h"
#include "game/locks/boxes.h"
#include "game/locks/item_mechanisms.h"
#include "game/locks/other_mechanisms.h"
#include "game/navigation/item_zoom.h"
#include "game/navigation/t_door.h"

namespace game {

void registerLockComponents(engine::Registry& r) {
  r.add<tBox_Key_Open>("tBox_Key_Open");
  r.add<tBox_Not_Open>("tBox_Not_Open");
  r.add<tBox_Pass_Open>("tBox_Pass_Open");
  r.add<Gimmick_tBoxKey>("Gimmick_tBoxKey");
  r.add<Gimmick_tBoxNot>("Gimmick_tBoxNot");
  r.add<Gimmick_tBoxPass>("Gimmick_tBoxPass");
  r.add<System_Item_Open>("System_Item_Open");
  r.add<System_Item_Order>("System_Item_Order");
  r.add<System_Not_Open>("System_Not_Open");
  r.add<System_Others_Open>("System_Others_Open");
  r.add<System_Pass_Open>("System_Pass_Open");
  r.add<Gimmick_SystemItem>("Gimmick_SystemItem");
  r.add<Gimmick_SystemItem_Order>("Gimmick_SystemItem_Order");
  r.add<Gimmick_SystemNot>("Gimmick_SystemNot");
  r.add<Gimmick_SystemOthers>("Gimmick_SystemOthers");
  r.add<Gimmick_SystemPass>("Gimmick_SystemPass");
  r.add<tDoor_Key_Open>("tDoor_Key_Open");
  r.add<tDoor_Pass_Open>("tDoor_Pass_Open");
  r.add<tDoor_Not_Open>("tDoor_Not_Open");
  r.add<Gimmick_tDoorKey>("Gimmick_tDoorKey");
  r.add<Gimmick_tDoorPass>("Gimmick_tDoorPass");
  r.add<Gimmick_tDoorNot>("Gimmick_tDoorNot");
}

namespace {

// Lists too short for their walks, missing parts and bad indices are content
// mistakes: reported at load with file and line, never read outside a list.
void checkLockData(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    // Filled anew for each object, because the checks write bare messages that know neither the
    // object's name nor its source line.
    std::vector<std::string> found;
    for (const auto& component : o.components()) {
      // SceneDataChecked is a base of its own beside the component classes, so only a runtime cast
      // finds it; components without it give null and are skipped.
      if (const auto* checked = dynamic_cast<const SceneDataChecked*>(component.get())) checked->checkSceneData(found);
      // Tested per lock, so two locks on an object without an Item_Zoom give two messages.
      if (dynamic_cast<const BoxLock*>(component.get()) && !o.getComponent<Item_Zoom>())
        found.push_back(component->classInfo().name + " needs an Item_Zoom on its object");
    }
    // On an object named Desk, a lock's message comes out as "Desk: ... needs an Item_Zoom on its
    // object".
    for (const std::string& problem : found)
      problems.push_back({o.source().file, o.source().line, o.name() + ": " + problem});
  });
}

}  // namespace

void addLockSceneRules(engine::SceneLibrary& library) { library.addRule(checkLockData); }

}  // namespace game
