#pragma once
// A box that taps hit: centre and size in the object's own frame. A tap calls
// the bound handlers in binding order, only while the object is active and the
// collider enabled.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};
  bool enabled = true;
  Bindings onTap;

  bool tappable() const { return enabled && isActive(); }
  // Calls the handlers when tappable; returns whether it was.
  bool tap();

  static void describe(ClassBuilder<BoxCollider>& c);
};

void registerCoreComponents(Registry& registry);

}  // namespace engine
