#include "game/locks/lock_peers.h"

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "game/inventory/get_item_controller.h"
#include "game/inventory/item_get.h"

namespace game::peers {

namespace {

Item_Get* itemGet(const engine::ObjectRef& item) { return item ? item->getComponent<Item_Get>() : nullptr; }

}  // namespace

std::string selectedItemName(const engine::ObjectRef& controller) {
  const GetItemController* inventory = inventoryOf(controller);
  return inventory ? inventory->ItemSelect1Name : std::string();
}

bool holds(const engine::ObjectRef& controller, const engine::ObjectRef& item) {
  const GetItemController* inventory = inventoryOf(controller);
  return inventory && item && inventory->holds(*item);
}

void consume(const engine::ObjectRef& controller, const engine::ObjectRef& item) {
  GetItemController* inventory = inventoryOf(controller);
  if (inventory && item) inventory->consumeItem(*item);
}

int taken(const engine::ObjectRef& item) {
  const Item_Get* get = itemGet(item);
  return get ? get->getZumi : 0;
}

void arm(const engine::ObjectRef& item, bool armed) {
  if (Item_Get* get = itemGet(item)) get->ZoomOnOff = armed ? item::kArmed : item::kDisarmed;
}

engine::Object* form(const engine::ObjectRef& item) {
  const Item_Get* get = itemGet(item);
  return get ? get->myForm.get() : nullptr;
}

bool formShown(const engine::ObjectRef& item) {
  const engine::Object* f = form(item);
  return f && f->activeSelf();
}

void showForm(const engine::ObjectRef& item, bool shown) {
  if (engine::Object* f = form(item)) f->setActive(shown);
}

void setCollider(engine::Object& object, bool enabled) {
  if (auto* collider = object.getComponent<engine::BoxCollider>()) collider->enabled = enabled;
}

void setCollider(const engine::ObjectRef& object, bool enabled) {
  if (object) setCollider(*object, enabled);
}

}  // namespace game::peers
