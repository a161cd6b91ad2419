/*
 * Adds three component classes to the given registry under fixed names; a class already registered
 * there keeps its first entry.
 */
#include "engine/core/motion_components.h"

#include "engine/core/registry.h"
#include "engine/core/rigid_body.h"
#include "engine/core/trigger_volume.h"
#include "engine/graphics/animator.h"

namespace engine {

void registerMotionComponents(Registry& registry) {
  registry.add<Animator>("Animator");
  registry.add<TriggerVolume>("TriggerVolume");
  registry.add<RigidBody>("RigidBody");
}

}  // namespace engine
