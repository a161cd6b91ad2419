/*
 * Walks the scene's objects and records each piece of inventory data that could not work, adding
 * to the problem list and carrying on rather than stopping at the first. Items are recognised by
 * their tag and recipes through the controller's ItemMixObjs, so an object that is both gets both
 * checks.
 */
#include "game/inventory/inventory_scene_rules.h"

#include <string>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/get_item_controller.h"
#include "game/inventory/item_get.h"
#include "game/inventory/item_id.h"

namespace game {

namespace {

void report(const engine::Object& o, std::vector<engine::SceneProblem>& problems, const std::string& what) {
  problems.push_back({o.source().file, o.source().line, what});
}

// The two tests are independent, so an item lacking both components yields two problems.
void checkItem(const engine::Object& o, std::vector<engine::SceneProblem>& problems) {
  if (!o.getComponent<Item_Get>()) report(o, problems, "item " + o.name() + " has no Item_Get");
  if (!o.getComponent<engine::BoxCollider>()) report(o, problems, "item " + o.name() + " has no BoxCollider");
}

void checkRecipes(const engine::Object& o, const GetItemController& inventory,
                  std::vector<engine::SceneProblem>& problems) {
  for (const engine::ObjectRef& made : inventory.ItemMixObjs) {
    if (!made) {
      // There is no made item to point at here, so the controller's own source line is reported
      // instead.
      report(o, problems, "ItemMixObjs has an empty entry");
      continue;
    }
    const Item_ID* id = made->getComponent<Item_ID>();
    // The missing component is tested first because the next branch reads through id.
    if (!id) report(*made, problems, "combinable item " + made->name() + " has no Item_ID");
    else if (!id->former1_Obj || !id->former2_Obj)
      report(*made, problems, "combinable item " + made->name() + " needs both former1_Obj and former2_Obj");
  }
}

}  // namespace

void checkInventoryScene(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    if (o.tag() == item::kTag) checkItem(o, problems);
    if (const auto* inventory = o.getComponent<GetItemController>()) checkRecipes(o, *inventory, problems);
  });
}

}  // namespace game
