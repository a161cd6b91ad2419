/*
 * Counts time in update() until the delay has passed, then pushes the bodies in parts once; goBomb
 * records that this has happened.
 */
#include "game/finale/test_mover.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/rigid_body.h"

namespace game {

namespace {
// Picked by a uniform integer from 0 to 3, in this order.
constexpr engine::Vec3 kDirections[] = {
    {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.0f}};

engine::RigidBody* bodyOf(const engine::ObjectRef& part) {
  return part ? part->getComponent<engine::RigidBody>() : nullptr;
}
}  // namespace

void Test::update() {
  timer += engine().clock().deltaTime();
  if (goBomb != 0 || timer <= scatter::kDelaySeconds) return;
  scatterParts();
  goBomb = 1;
}

void Test::scatterParts() {
  for (const engine::ObjectRef& part : parts) {
    // Drawn before the body is looked up, so a part without one still uses up a number. A pick of
    // 1 gives the impulse (5, 0, 0).
    const int pick = engine().random().range(0, 4);
    if (engine::RigidBody* body = bodyOf(part)) body->addImpulse(kDirections[pick] * scatter::kImpulse);
  }
}

void Test::checkSceneData(std::vector<std::string>& problems) const {
  // Names each such entry by its index; scatterParts() itself just skips it.
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!bodyOf(parts[i])) problems.push_back("parts entry " + std::to_string(i) + " carries no RigidBody");
}

void Test::describe(engine::ClassBuilder<Test>& c) {
  ZEPH_FIELD(c, parts);
  ZEPH_FIELD(c, goBomb);
  ZEPH_FIELD(c, timer);
}

}  // namespace game
