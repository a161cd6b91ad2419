/*
 * Turns a tap into calls of the bound handlers, and describes the collider's fields and class name
 * to the registry.
 */
#include "engine/core/box_collider.h"

#include "engine/core/bindings.h"

namespace engine {

bool BoxCollider::tap() {
  if (!tappable()) return false;
  callBindings(onTap);
  // True even when onTap is empty: the tap still hit.
  return true;
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  ZEPH_FIELD(c, center);
  ZEPH_FIELD(c, size);
  ZEPH_FIELD(c, enabled);
  ZEPH_FIELD(c, onTap);
}

void registerCoreComponents(Registry& registry) { registry.add<BoxCollider>("BoxCollider"); }

}  // namespace engine
