#pragma once
// What the locks ask of the inventory and of the items they hold or use.
// Every call tolerates a missing object or component and then does nothing.

#include <string>

#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace game::peers {

// The name of the selected item ("" when nothing is selected).
std::string selectedItemName(const engine::ObjectRef& inventory);
bool holds(const engine::ObjectRef& inventory, const engine::ObjectRef& item);
// Removes a held item through the inventory's consumption sequence; nothing when it is not held.
void consume(const engine::ObjectRef& inventory, const engine::ObjectRef& item);

// The item's taken flag (getZumi).
int taken(const engine::ObjectRef& item);
// Whether the next tap takes the item (its ZoomOnOff "On" or "Off").
void arm(const engine::ObjectRef& item, bool armed);
// The item's visible form, or null.
engine::Object* form(const engine::ObjectRef& item);
bool formShown(const engine::ObjectRef& item);
void showForm(const engine::ObjectRef& item, bool shown);

// Switches the object's box collider, when it has one.
void setCollider(const engine::ObjectRef& object, bool enabled);
void setCollider(engine::Object& object, bool enabled);

}  // namespace game::peers
