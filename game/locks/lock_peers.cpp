/*
 * Reads and changes the state of the inventory and of items by looking up components, fields and
 * methods by name. A failed lookup travels as a null pointer through the helpers and ends in a
 * plain default: an empty string, false, 0, null or no action. Most functions only read or set one
 * value; consume is the one that runs a sequence, and its order matters.
 */
#include "game/locks/lock_peers.h"

#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/flow/peer_fields.h"

// The inventory and the items are reached through their registered fields and
// methods, so the locks build and run before and without the inventory's code.
namespace game::peers {

namespace {

using HeldList = std::vector<engine::ObjectRef>;

template <class V>
V* field(engine::Component* component, std::string_view name, engine::FieldType type) {
  if (!component) return nullptr;
  const engine::FieldInfo* info = component->classInfo().field(name);
  // V and type must be chosen together by the caller: only the type tag is compared here, and the
  // storage is then read as a V.
  if (!info || info->type != type) return nullptr;
  return &info->of<V>(*component);
}

void call(engine::Component& component, std::string_view method) {
  // A method the class does not register is skipped silently, so the remaining steps of a sequence
  // still run.
  if (const engine::MethodInfo* info = component.classInfo().method(method)) info->call(component, {});
}

engine::Component* inventory(const engine::ObjectRef& controller) {
  return findComponentNamed(controller, "GetItemController");
}

// Points at the component's own list, so erasing through it changes the inventory itself.
HeldList* heldList(engine::Component* inv) { return field<HeldList>(inv, "GetItemList", engine::FieldType::ObjectList); }

engine::Component* itemGet(const engine::ObjectRef& item) { return findComponentNamed(item, "Item_Get"); }

// The position of the last held element that is the item itself, or -1.
int lastIndexOf(const HeldList& held, const engine::Object* item) {
  // With held items A, B, A, a search for A gives 2.
  int found = -1;
  for (std::size_t i = 0; i < held.size(); ++i)
    if (held[i].get() == item) found = static_cast<int>(i);
  return found;
}

}  // namespace

std::string selectedItemName(const engine::ObjectRef& controller) {
  const std::string* name = stringField(inventory(controller), "ItemSelect1Name");
  return name ? *name : std::string();
}

bool holds(const engine::ObjectRef& controller, const engine::ObjectRef& item) {
  const HeldList* held = heldList(inventory(controller));
  // Testing item first matters: a null item would otherwise match an empty entry in the list.
  return held && item && lastIndexOf(*held, item.get()) >= 0;
}

void consume(const engine::ObjectRef& controller, const engine::ObjectRef& item) {
  engine::Component* inv = inventory(controller);
  HeldList* held = heldList(inv);
  if (!held || !item) return;
  // Found before the inventory is told anything, so an item that is not held triggers none of its
  // methods.
  const int index = lastIndexOf(*held, item.get());
  if (index < 0) return;
  // Called while the item is still in the list; the two calls after the erase see the list without
  // it. inv cannot be null here, since held came from it.
  call(*inv, "ZenListCopy");
  // Removes one entry only; an earlier duplicate stays held.
  held->erase(held->begin() + index);
  call(*inv, "DataHozon_Get_Delete_Item");
  call(*inv, "ItemListSet");
}

int taken(const engine::ObjectRef& item) {
  const int* getZumi = intField(itemGet(item), "getZumi");
  // An item without the flag counts as not taken, the same as a stored 0.
  return getZumi ? *getZumi : 0;
}

void arm(const engine::ObjectRef& item, bool armed) {
  if (std::string* zoom = stringField(itemGet(item), "ZoomOnOff")) *zoom = armed ? "On" : "Off";
}

engine::Object* form(const engine::ObjectRef& item) {
  const engine::ObjectRef* f = field<engine::ObjectRef>(itemGet(item), "myForm", engine::FieldType::Object);
  return f ? f->get() : nullptr;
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
