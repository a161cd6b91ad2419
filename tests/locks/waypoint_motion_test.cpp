/*
 * Checks the motion that carries an object along a list of waypoints. A step moves it at constant
 * speed and turns it by a fraction, the arrival tests decide whether it is close enough, and the
 * walk functions join the two and advance an index that the caller keeps. A walk reports its end
 * by returning true with the index at the list's length, while holdAtLastAdvance stays on the last
 * waypoint. Empty lists and lists of unequal length must be harmless throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/locks/waypoint_motion.h"

namespace wp = game::waypoint;
using engine::Object;
using engine::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(WaypointStepTest, MovesAtConstantSpeedAndLandsExactly) {
  struct Case {
    std::string name;
    Vec3 start;
    Vec3 target;
    float speed;
    float dt;
    Vec3 expected;
  };
  // The reach of a step is speed times dt, and a target within reach is landed on. In the first
  // row 3 times 0.1 gives 0.3. In the diagonal row the distance is 5 and the reach 1, so a fifth
  // of the way is covered: 0.6 and 0.8. The row already on its target has distance 0, where
  // dividing by the distance would give not-a-number, which EXPECT_NEAR refuses.
  const std::vector<Case> cases = {
      {"one frame's reach", {0, 0, 0}, {1, 0, 0}, 3.0f, 0.1f, {0.3f, 0, 0}},
      {"reach beyond the target lands on it", {0, 0, 0}, {0.2f, 0, 0}, 3.0f, 0.1f, {0.2f, 0, 0}},
      {"reach equal to the distance lands on it", {0, 0, 0}, {0, 0.5f, 0}, 5.0f, 0.1f, {0, 0.5f, 0}},
      {"speed 0 stays", {1, 2, 3}, {4, 2, 3}, 0.0f, 0.1f, {1, 2, 3}},
      {"speed 0 already on the target", {4, 2, 3}, {4, 2, 3}, 0.0f, 0.1f, {4, 2, 3}},
      {"diagonal", {0, 0, 0}, {3, 4, 0}, 10.0f, 0.1f, {0.6f, 0.8f, 0}},
  };
  for (const Case& c : cases) {
    Object o;
    o.setLocalPosition(c.start);
    // The second speed, 5, is for turning and has no effect while both rotations are zero.
    wp::step(o, {c.target, {0, 0, 0}}, {c.speed, 5.0f}, c.dt);
    EXPECT_NEAR(o.localPosition().x, c.expected.x, 1e-6f) << c.name;
    EXPECT_NEAR(o.localPosition().y, c.expected.y, 1e-6f) << c.name;
    EXPECT_NEAR(o.localPosition().z, c.expected.z, 1e-6f) << c.name;
  }
  // The loop above allows a tolerance, so exact landing needs this separate check.
  Object o;
  wp::step(o, {{0.2f, 0, 0}, {0, 0, 0}}, {3.0f, 5.0f}, 0.1f);
  EXPECT_EQ(o.localPosition(), Vec3(0.2f, 0, 0)) << "landing is exact, not approximate";
}

// The fraction turned is the turning speed times dt: 5 times 0.1 closes half of what is left, and
// 10 times 0.1 gives 1, which lands on the target.
TEST(WaypointStepTest, RotationClosesAFractionAndAFactorOfOneLands) {
  const engine::Quat target = engine::rotationFromEuler({0, 90, 0});
  Object o;
  wp::step(o, {{0, 0, 0}, {0, 90, 0}}, {3.0f, 5.0f}, 0.1f);
  EXPECT_FALSE(engine::sameRotation(o.localRotation(), target)) << "half a turn is not the target";
  // The dot product with the target tells how near a rotation is to it, so this compares nearness
  // with that of a true halfway rotation.
  EXPECT_NEAR(glm::dot(o.localRotation(), target), glm::dot(engine::lerpRotation({1, 0, 0, 0}, target, 0.5f), target),
              1e-6f);
  Object full;
  wp::step(full, {{0, 0, 0}, {0, 90, 0}}, {3.0f, 10.0f}, 0.1f);
  EXPECT_TRUE(engine::sameRotation(full.localRotation(), target));
}

TEST(ArrivalTest, ThresholdsAndTheNegatedTarget) {
  struct Case {
    std::string name;
    Vec3 position;
    engine::Quat rotation;
    bool nearPasses;
    bool finePasses;
    bool exactPasses;
  };
  // For a turn about y, the y part is the sine of half the angle: 1 degree for the first, 2.5
  // degrees for the second. The limit of the near and fine tests lies between the two.
  const engine::Quat id{1, 0, 0, 0};
  const engine::Quat turned = engine::rotationFromEuler({0, 2, 0});  // y part about 0.0175
  const engine::Quat tooFar = engine::rotationFromEuler({0, 5, 0});  // y part about 0.0436
  // Near is the loosest test and exact the strictest, so a row that passes one passes the looser
  // ones too. Limits are strict: a distance of 0.1 is not within 0.1. Comparisons with
  // not-a-number are false, so a broken position must count as not arrived. The negated identity
  // has w at -1 but x, y and z at 0, and only the exact test refuses it.
  const std::vector<Case> cases = {
      {"on the target", {0, 0, 0}, id, true, true, true},
      {"within 0.1", {0.09f, 0, 0}, id, true, false, false},
      {"at 0.1 (strict)", {0.1f, 0, 0}, id, false, false, false},
      {"within 0.01", {0.009f, 0, 0}, id, true, true, false},
      {"within the exact distance", {0.000005f, 0, 0}, id, true, true, true},
      {"rotation close in x, y, z", {0, 0, 0}, turned, true, true, false},
      {"rotation too far", {0, 0, 0}, tooFar, false, false, false},
      {"negated target", {0, 0, 0}, -id, true, true, false},
      {"not a number", {NAN, 0, 0}, id, false, false, false},
  };
  for (const Case& c : cases) {
    Object o;
    o.setLocalPosition(c.position);
    o.setLocalRotation(c.rotation);
    const wp::Pose target{{0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(wp::nearArrived(o, target), c.nearPasses) << c.name;
    EXPECT_EQ(wp::fineArrived(o, target), c.finePasses) << c.name;
    EXPECT_EQ(wp::exactArrived(o, target), c.exactPasses) << c.name;
  }
}

TEST(ArrivalTest, NegatedNonIdentityTargetFailsEveryTest) {
  // The identity's x, y, z are 0 either way; a real turn shows the sign.
  const wp::Pose target{{0, 0, 0}, {0, 90, 0}};
  // A quaternion and its negative are the same turn, yet the tests compare parts: here y is about
  // -0.707 against 0.707. An object holding the negated form therefore never counts as arrived.
  Object o;
  o.setLocalRotation(-engine::rotationFromEuler(target.euler));
  EXPECT_FALSE(wp::nearArrived(o, target));
  EXPECT_FALSE(wp::fineArrived(o, target));
  EXPECT_FALSE(wp::exactArrived(o, target));
}

struct Walk {
  std::vector<Vec3> pos;
  std::vector<Vec3> rota;
  wp::Path path() const { return {pos, rota}; }
};

TEST(WaypointWalkTest, PlacedStartOnOneWaypointEndsOnTheFirstFrame) {
  const Walk walk{{{1, 2, 3}}, {{0, 0, 0}}};
  Object o;
  // Any value but 0 will do, to show that walkStart sets the index itself.
  int index = 7;
  wp::walkStart(o, walk.path(), index);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(o.localPosition(), Vec3(1, 2, 3));
  // The object was placed on the only waypoint, so the first frame already arrives and the index
  // steps to the list's length.
  EXPECT_TRUE(wp::walkAdvance(o, walk.path(), index, {}, wp::Test::Near, kFrame));
  EXPECT_EQ(index, 1);
}

// The reach is 100 times 10, or 1000, while the waypoints are 0.1 apart. Still, one call lands on
// one waypoint and stops there.
TEST(WaypointWalkTest, PassesAtMostOneWaypointPerFrameHoweverLong) {
  const Walk walk{{{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  Object o;
  int index = 0;
  wp::walkStart(o, walk.path(), index);
  // With more than one waypoint, the start places the object on waypoint 0 and aims at waypoint 1.
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(wp::walkAdvance(o, walk.path(), index, {100.0f, 5.0f}, wp::Test::Exact, 10.0f));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(o.localPosition(), Vec3(0.1f, 0, 0));
  EXPECT_TRUE(wp::walkAdvance(o, walk.path(), index, {100.0f, 5.0f}, wp::Test::Exact, 10.0f));
  EXPECT_EQ(index, 3) << "the index is left at the list's length";
}

// Without walkStart the index is still 0 and the object already stands there. The first frame only
// moves the index on, and motion begins in the second, at the default speed of 3: a distance of
// 0.05.
TEST(WaypointWalkTest, FreeStartOnWaypointZeroGoesOnNextFrame) {
  const Walk walk{{{0, 0, 0}, {5, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  Object o;
  int index = 0;
  EXPECT_FALSE(wp::walkAdvance(o, walk.path(), index, {}, wp::Test::Near, kFrame));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(o.localPosition(), Vec3(0, 0, 0));
  wp::walkAdvance(o, walk.path(), index, {}, wp::Test::Near, kFrame);
  EXPECT_NEAR(o.localPosition().x, 3.0f * kFrame, 1e-6f);
}

// The target is 1 away and nothing moves, so a caller waiting for true would wait forever.
TEST(WaypointWalkTest, SpeedZeroNeverArrives) {
  const Walk walk{{{1, 0, 0}}, {{0, 0, 0}}};
  Object o;
  int index = 0;
  for (int i = 0; i < 100; ++i)
    EXPECT_FALSE(wp::walkAdvance(o, walk.path(), index, {0.0f, 5.0f}, wp::Test::Near, kFrame));
  EXPECT_EQ(o.localPosition(), Vec3(0, 0, 0));
}

TEST(WaypointWalkTest, NearTestArrivesShortOfTheTarget) {
  const Walk walk{{{0.095f, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  Object o;
  int index = 0;
  // Speed 0 keeps the object still, so arrival comes from the near limit of 0.1 alone.
  wp::walkAdvance(o, walk.path(), index, {0.0f, 5.0f}, wp::Test::Near, kFrame);
  EXPECT_EQ(index, 1) << "0.095 away counts as arrived";
  EXPECT_EQ(o.localPosition(), Vec3(0, 0, 0)) << "the walk does not snap";
}

TEST(WaypointWalkTest, HoldAtLastRestsOnTheLastWaypoint) {
  const Walk walk{{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  Object o;
  int index = 0;
  // The distance of 1 takes about 20 frames at speed 3. The other frames show that the index stays
  // at 1 and does not run on to 2, as walkAdvance would let it.
  for (int i = 0; i < 200; ++i) wp::holdAtLastAdvance(o, walk.path(), index, {}, wp::Test::Exact, kFrame);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(o.localPosition(), Vec3(1, 0, 0));
}

// A path is as long as its shorter list: three positions with one angle make one waypoint. An
// empty path ends at once and leaves the object where it was.
TEST(WaypointWalkTest, ShortOrEmptyListsAreNeverReadPastTheirEnd) {
  const Walk shortAngles{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}}};
  EXPECT_EQ(shortAngles.path().size(), 1u);
  const Walk empty{{}, {}};
  Object o;
  o.setLocalPosition({5, 5, 5});
  int index = 0;
  wp::walkStart(o, empty.path(), index);
  EXPECT_TRUE(wp::walkAdvance(o, empty.path(), index, {}, wp::Test::Near, kFrame));
  wp::placeAtEnd(o, empty.path());
  EXPECT_EQ(o.localPosition(), Vec3(5, 5, 5));
}

// Unlike a walk, placeAtEnd does not stop at the shorter list: it takes position 1 of 2 and angle
// 2 of 3.
TEST(PlacementTest, EndPoseTakesEachArraysOwnLastEntryAndTargetsCompose) {
  const Walk walk{{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}};
  Object o;
  wp::placeAtEnd(o, walk.path());
  EXPECT_EQ(o.localPosition(), Vec3(1, 0, 0));
  EXPECT_TRUE(engine::sameRotation(o.localRotation(), engine::rotationFromEuler({0, 20, 0})));
  // Position and angles are each summed part by part, and 350 plus 20 stays 370 and is not wrapped
  // to 10.
  const wp::Pose c = wp::composed({{1, 2, 3}, {0, 350, 0}}, {{1, 0, 0}, {0, 20, 0}});
  EXPECT_EQ(c.position, Vec3(2, 2, 3));
  EXPECT_EQ(c.euler, Vec3(0, 370, 0)) << "angles add before the conversion";
  Object captured;
  captured.setLocalPosition({4, 5, 6});
  captured.setLocalEulerAngles({0, 30, 0});
  const wp::Pose rest = wp::capture(captured);
  EXPECT_EQ(rest.position, Vec3(4, 5, 6));
  EXPECT_NEAR(rest.euler.y, 30.0f, 1e-3f);
}

}  // namespace
