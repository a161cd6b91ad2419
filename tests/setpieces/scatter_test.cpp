/*
 * Replays a seeded random generator beside the engine's own to prove which direction every part of
 * the heap was thrown in, then runs on to show the velocities hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/rigid_body.h"
#include "engine/test_support.h"
#include "game/finale/test_mover.h"
#include "game/game_components.h"

namespace {

// The loose parts burst once, in the first frame past one second, each along
// the level direction its own draw from the engine's generator picks.
TEST(Scatter, EachPartTakesItsOwnDrawnDirectionOnceAfterASecond) {
  game::registerGameComponents();
  enginetest::TestEngine t;
  t.engine().random().seed(42);
  engine::Object& heap = t.scene().createObject("Heap");
  game::Test& scatter = heap.addComponent<game::Test>();
  std::vector<engine::RigidBody*> bodies;
  for (int i = 0; i < 8; ++i) {
    engine::Object& part = t.scene().createObject("Part", &heap);
    engine::RigidBody& body = part.addComponent<engine::RigidBody>();
    // With gravity or friction left on, the exact velocity comparisons after the burst would fail.
    body.useGravity = false;
    body.friction = 0.0f;
    bodies.push_back(&body);
    scatter.parts.emplace_back(&part);
  }
  t.frames(60);
  EXPECT_FALSE(scatter.burst());
  for (const engine::RigidBody* body : bodies) EXPECT_EQ(body->velocity, engine::Vec3(0.0f));

  t.frames(2);
  ASSERT_TRUE(scatter.burst());
  // Seeded like the engine's generator, this one yields the same draws only if nothing else draws
  // before the burst and parts draw in list order. A draw of 1, for instance, expects the velocity
  // (5, 0, 0).
  engine::Random same(42);
  const engine::Vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  for (const engine::RigidBody* body : bodies) EXPECT_EQ(body->velocity, directions[same.range(0, 4)] * 5.0f);

  const std::vector<engine::Vec3> before = [&] {
    std::vector<engine::Vec3> v;
    for (const engine::RigidBody* body : bodies) v.push_back(body->velocity);
    return v;
  }();
  t.frames(120);
  for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(bodies[i]->velocity, before[i]);
}

}  // namespace
