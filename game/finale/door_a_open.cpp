/*
 * Fires the kDoorATrigger animation on the object's own Animator for any entering collider;
 * without one nothing happens.
 */
#include "game/finale/door_a_open.h"

#include <string>

#include "engine/core/object.h"
#include "engine/graphics/animator.h"

namespace game {

void DoorAOpen::onTriggerEnter(engine::BoxCollider&) {
  if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(std::string(kDoorATrigger));
}

}  // namespace game
