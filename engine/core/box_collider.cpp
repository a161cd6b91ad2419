#include "engine/core/box_collider.h"

#include "engine/core/bindings.h"

namespace engine {

bool BoxCollider::tap() {
  if (!tappable()) return false;
  callBindings(onTap);
  return true;
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  c.field("center", &BoxCollider::center)
      .field("size", &BoxCollider::size)
      .field("enabled", &BoxCollider::enabled)
      .field("onTap", &BoxCollider::onTap);
}

void registerCoreComponents(Registry& registry) { registry.add<BoxCollider>("BoxCollider"); }

}  // namespace engine
