/*
 * Moves a body by its velocity each frame, after gravity and before the floor clamp and friction.
 * Impulses only change the velocity, so their effect on position shows at the next update.
 */
#include "engine/core/rigid_body.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

void RigidBody::addImpulse(const Vec3& impulse) {
  if (mass <= 0.0f) return;
  velocity += impulse / mass;
}

bool RigidBody::onFloor() const { return object().worldPosition().y <= floorY; }

void RigidBody::update() {
  const float dt = engine().clock().deltaTime();
  // A resting body gains no fall speed, but one moving up from the floor is still slowed.
  if (useGravity && !(onFloor() && velocity.y <= 0.0f)) velocity.y -= gravity * dt;
  Vec3 position = object().worldPosition() + velocity * dt;
  if (position.y <= floorY && velocity.y <= 0.0f) {
    position.y = floorY;
    velocity.y = 0.0f;
  }
  object().setWorldPosition(position);
  if (onFloor()) slowOnFloor(dt);
}

// Friction takes a fixed amount of horizontal speed per second, never reversing it.
void RigidBody::slowOnFloor(float dt) {
  const Vec3 horizontal{velocity.x, 0.0f, velocity.z};
  const float speed = glm::length(horizontal);
  // Avoids dividing by zero below. With friction 0.6, gravity 9.81 and dt 0.1, speed 5 drops to
  // about 4.41.
  if (speed <= 0.0f) return;
  const float slowed = std::max(0.0f, speed - friction * gravity * dt);
  velocity.x = horizontal.x / speed * slowed;
  velocity.z = horizontal.z / speed * slowed;
}

void RigidBody::describe(ClassBuilder<RigidBody>& c) {
  ZEPH_FIELD(c, mass);
  ZEPH_FIELD(c, velocity);
  ZEPH_FIELD(c, useGravity);
  ZEPH_FIELD(c, gravity);
  ZEPH_FIELD(c, floorY);
  ZEPH_FIELD(c, friction);
}

}  // namespace engine
