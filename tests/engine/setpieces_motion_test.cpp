/*
 * Steps a headless engine frame by frame and checks where keyframed animation, trigger volumes and
 * falling bodies leave their objects. Fixture helpers build the objects in the engine's scene, a
 * test then changes fields or positions, and t.frames() runs the updates that move things or
 * report entries. setTrigger() and addImpulse() show their effect at once, so playing and velocity
 * can be read before any frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/rigid_body.h"
#include "engine/core/trigger_volume.h"
#include "engine/graphics/animator.h"
#include "test_support.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts the colliders it hears of, by object.
class EntryLog : public Component, public TriggerListener {
 public:
  // Kept in order of entry with repeats, so a re-entry shows up as a second pointer to the same
  // object.
  std::vector<Object*> entered;
  void onTriggerEnter(BoxCollider& entering) override { entered.push_back(&entering.object()); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Three keys a second apart: the door rises 2 units while turning 90 degrees about y, then
  // slides 4 units along x with its rotation held.
  Animator& door() {
    Object& o = t.scene().createObject("Door");
    Animator& a = o.addComponent<Animator>();
    a.triggers = {"Open"};
    a.keyTimes = {0.0f, 1.0f, 2.0f};
    a.keyPositions = {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}};
    a.keyRotations = {{0, 0, 0}, {0, 90, 0}, {0, 90, 0}};
    return a;
  }
  enginetest::TestEngine t;
};

TEST_F(AnimatorTest, StaysStillUntilTriggeredThenFollowsItsKeyframesAndHoldsTheLast) {
  Animator& a = door();
  // Away from the first key on purpose: had the idle animator applied key 0, the door would sit at
  // the origin instead.
  a.object().setLocalPosition({9, 9, 9});
  t.frames(30);
  expectNear(a.object().localPosition(), {9, 9, 9});
  a.setTrigger("Open");
  EXPECT_TRUE(a.playing);
  struct Case {
    int frames;
    Vec3 position;
    float yaw;
  };
  // Frames counted from the trigger.
  const std::vector<Case> cases = {{30, {0, 1, 0}, 45}, {60, {0, 2, 0}, 90}, {90, {2, 2, 0}, 90}, {150, {4, 2, 0}, 90}};
  int done = 0;
  for (const Case& c : cases) {
    // Case frames are totals, so only the difference is run: 30, 30, 30, then 60. Frame 30 is half
    // a second, midway between the first two keys, hence y = 1 and yaw = 45.
    t.frames(c.frames - done, kStep);
    done = c.frames;
    expectNear(a.object().localPosition(), c.position, 1e-3f);
    EXPECT_TRUE(sameRotation(a.object().localRotation(), rotationFromEuler({0, c.yaw, 0}))) << c.frames;
  }
  // 150 frames are 2.5 s, past the last key at 2 s, so playback has ended on its own while the
  // pose stays.
  EXPECT_FALSE(a.playing);
}

TEST_F(AnimatorTest, AnUnknownTriggerIsLoggedAndStartsNothing) {
  Animator& a = door();
  a.setTrigger("Close");
  EXPECT_FALSE(a.playing);
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(t.engine().log().lines().empty());
  EXPECT_EQ(t.engine().log().lines().back().level, LogLevel::Warning);
  t.frames(10);
  expectNear(a.object().localPosition(), {0, 0, 0});
}

TEST_F(AnimatorTest, KeyListsOfUnequalLengthPlayOnlyTheirCommonKeyframes) {
  Animator& a = door();
  // Times and positions still have three keys but rotations two, so the key at 2 s drops out. The
  // door ends at its second key although 200 frames last over 3 s.
  a.keyRotations.resize(2);
  a.setTrigger("Open");
  t.frames(200);
  expectNear(a.object().localPosition(), {0, 2, 0});
}

class TriggerVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Object& v = t.scene().createObject("Volume");
    v.addComponent<TriggerVolume>().size = {2, 2, 2};
    log = &v.addComponent<EntryLog>();
    v.addComponent<BoxCollider>();  // its own collider never counts
  }
  Object& box(const char* name, const Vec3& at) {
    Object& o = t.scene().createObject(name);
    o.setLocalPosition(at);
    o.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    return o;
  }
  enginetest::TestEngine t;
  EntryLog* log = nullptr;
};

TEST_F(TriggerVolumeTest, ReportsEachEntryOnceAndAgainAfterLeaving) {
  Object& cart = box("Cart", {0, 0, -3});
  t.frames(2);
  EXPECT_TRUE(log->entered.empty());
  // The cart's near face is at -0.95, just inside the volume's face at -1. Three frames show that
  // staying inside adds no further entry.
  cart.setLocalPosition({0, 0, -1.2f});  // touching: half sizes 1 and 0.25
  t.frames(3);
  ASSERT_EQ(log->entered, std::vector<Object*>{&cart});
  cart.setLocalPosition({0, 0, 3});
  // One frame outside lets the volume see the cart gone, so that the next frame inside counts as a
  // new entry.
  t.frames(1);
  cart.setLocalPosition({0, 0, 0});
  t.frames(1);
  EXPECT_EQ(log->entered, (std::vector<Object*>{&cart, &cart}));
}

TEST_F(TriggerVolumeTest, IgnoresDisabledAndInactiveColliders) {
  // Both boxes overlap the volume, so nothing but their disabled or inactive state can keep them
  // out of the log.
  Object& off = box("Off", {0, 0, 0});
  off.getComponent<BoxCollider>()->enabled = false;
  Object& hidden = box("Hidden", {0.5f, 0, 0});
  hidden.setActive(false);
  t.frames(2);
  EXPECT_TRUE(log->entered.empty());
  // Activating a box that already stands inside counts as an entry; it need not move.
  hidden.setActive(true);
  t.frames(1);
  EXPECT_EQ(log->entered, std::vector<Object*>{&hidden});
}

class RigidBodyTest : public ::testing::Test {
 protected:
  RigidBody& body(const Vec3& at) {
    Object& o = t.scene().createObject("Part");
    o.setLocalPosition(at);
    return o.addComponent<RigidBody>();
  }
  enginetest::TestEngine t;
};

TEST_F(RigidBodyTest, FallsUnderGravityOntoTheFloorAndRests) {
  RigidBody& b = body({0, 2, 0});
  t.frames(30);
  // About half of g * t * t / 2 = 1.23 after half a second.
  EXPECT_NEAR(b.object().localPosition().y, 2.0f - 0.5f * 9.81f * 0.25f, 0.05f);
  // Falling 2 units takes about 0.64 s, so 90 frames in all leave time to land on the floor at y =
  // 0.
  t.frames(60);
  expectNear(b.object().localPosition(), {0, 0, 0});
  EXPECT_TRUE(b.onFloor());
  EXPECT_EQ(b.velocity.y, 0.0f);
}

TEST_F(RigidBodyTest, AnImpulseChangesVelocityByItsSizeOverTheMass) {
  struct Case {
    float mass;
    Vec3 impulse;
    Vec3 velocity;
  };
  // An impulse of 5 on mass 2 gives 2.5. A mass of zero leaves the velocity at zero instead of
  // dividing by it.
  const std::vector<Case> cases = {
      {1.0f, {0, 0, 5}, {0, 0, 5}}, {2.0f, {5, 0, 0}, {2.5f, 0, 0}}, {0.0f, {5, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    RigidBody& b = body({0, 0, 0});
    b.mass = c.mass;
    b.addImpulse(c.impulse);
    expectNear(b.velocity, c.velocity);
  }
}

TEST_F(RigidBodyTest, SlidesOnTheFloorUntilFrictionStopsItWithoutTurningBack) {
  RigidBody& b = body({0, 0, 0});
  // Starts the slide at speed 5, the source of the 25 below. Slowing by 0.6 * 9.81 = 5.9 each
  // second, it stops after about 0.85 s, well within 120 frames.
  b.addImpulse({5, 0, 0});
  t.frames(120);
  const float x = b.object().localPosition().x;
  // v * v / (2 * friction * g): about 2.12 units.
  EXPECT_NEAR(x, 25.0f / (2.0f * 0.6f * 9.81f), 0.1f);
  expectNear(b.velocity, {0, 0, 0});
  t.frames(30);
  // Compared exactly: a body at rest may not creep by even a rounding step.
  EXPECT_EQ(b.object().localPosition().x, x);
  EXPECT_EQ(b.object().localPosition().y, 0.0f);
}

}  // namespace
