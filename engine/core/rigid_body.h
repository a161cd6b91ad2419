#pragma once
// A body that takes impulses and falls under gravity onto a level floor,
// where friction slows its sliding until it rests. The floor is the world
// height at which the object's origin stops.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class RigidBody : public Component {
 public:
  float mass = 1.0f;
  Vec3 velocity{0.0f};
  bool useGravity = true;
  float gravity = 9.81f;  // units per second squared, downwards
  float floorY = 0.0f;    // world height of the floor under the origin
  float friction = 0.6f;  // sliding friction on the floor, as a fraction of gravity

  // Changes the velocity at once by impulse / mass; a massless body ignores it.
  void addImpulse(const Vec3& impulse);
  void update() override;
  bool onFloor() const;

  static void describe(ClassBuilder<RigidBody>& c);

 private:
  void slowOnFloor(float dt);
};

}  // namespace engine
