/*
 * Checks the engine's rotation, movement and comparison helpers against values worked out by hand.
 * rotationFromEuler turns angles in degrees into quaternions and also builds the inputs of the
 * interpolation tests, so those rest on the convention tests. Rotations are mostly compared with
 * sameRotation, which tells a quaternion from its negation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"

using namespace engine;

namespace {

Vec3 rotate(const Vec3& eulerDegrees, const Vec3& v) { return rotationFromEuler(eulerDegrees) * v; }

void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(EulerConvention, AxesTurnTheViewAsTheSceneDataExpects) {
  const Vec3 forward(0, 0, 1);
  expectNear(rotate({0, 90, 0}, forward), {1, 0, 0});   // y turns right
  expectNear(rotate({90, 0, 0}, forward), {0, -1, 0});  // x tilts down
  expectNear(rotate({0, 0, 90}, Vec3(1, 0, 0)), {0, 1, 0});
}

TEST(EulerConvention, AppliedAboutZThenXThenY) {
  const Vec3 angles(30, 40, 50);
  // A quaternion product applies its rightmost factor first, so this turns by 50 about z, then 30
  // about x, then 40 about y.
  const Quat expected = glm::angleAxis(40 * kDegToRad, Vec3(0, 1, 0)) * glm::angleAxis(30 * kDegToRad, Vec3(1, 0, 0)) *
                        glm::angleAxis(50 * kDegToRad, Vec3(0, 0, 1));
  EXPECT_TRUE(sameRotation(rotationFromEuler(angles), expected));
}

TEST(EulerConvention, AnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // Angles outside the range wrap into it, as -90 does to 270 and 370 to 10. With x at 90, y and z
  // turn about one line, and the {90, 20, 0} case expects the whole turn back in y.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{-90, 0, 0}, {270, 0, 0}},   {{90, 20, 0}, {90, 20, 0}},
      {{10, -30, 370}, {10, 330, 10}}, {{45, 180, 0}, {45, 180, 0}}, {{0, 360, 0}, {0, 0, 0}},
      {{30, 40, 50}, {30, 40, 50}},
  };
  for (const Case& c : cases) {
    const Vec3 back = eulerFromRotation(rotationFromEuler(c.in));
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_GT(std::fabs(glm::dot(rotationFromEuler(back), rotationFromEuler(c.in))), 0.99999f);
    for (int i = 0; i < 3; ++i) {
      // Distance around the circle: 359.999 read back for an expected 0 gives 359.999 here, and
      // 360 minus that is 0.001, which passes.
      const float wrap = std::fmod(std::fabs(back[i] - c.out[i]), 360.0f);
      EXPECT_LT(std::min(wrap, 360.0f - wrap), 1e-2f) << "axis " << i;
    }
  }
}

TEST(MoveTowards, ConstantSpeedAndExactLanding) {
  expectNear(moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  EXPECT_EQ(moveTowards({0, 0, 0}, {1, 1, 0}, 5), Vec3(1, 1, 0));  // lands on the target itself
  // With no distance to cover, a division by the distance would give NaN, which equals nothing.
  EXPECT_EQ(moveTowards({1, 2, 3}, {1, 2, 3}, 0), Vec3(1, 2, 3));
  EXPECT_EQ(moveTowards({0, 0, 0}, {4, 0, 0}, 0), Vec3(0, 0, 0));  // speed 0 never arrives
}

TEST(RotationInterpolation, LerpConvergesOnTheTargetItselfNotItsNegation) {
  const Quat target = rotationFromEuler({0, 170, 0});
  Quat q = -rotationFromEuler({0, 10, 0});  // stored in the other hemisphere
  for (int i = 0; i < 400; ++i) q = lerpRotation(q, target, 5.0f / 60.0f);
  // Compared by component, because -target is the same rotation and must still fail here.
  EXPECT_NEAR(q.x, target.x, 0.02f);
  EXPECT_NEAR(q.y, target.y, 0.02f);
  EXPECT_NEAR(q.z, target.z, 0.02f);
  EXPECT_GT(glm::dot(q, target), 0.999f);
}

TEST(RotationInterpolation, FactorIsClamped) {
  const Quat a = rotationFromEuler({0, 0, 0});
  const Quat b = rotationFromEuler({0, 90, 0});
  EXPECT_TRUE(sameRotation(lerpRotation(a, b, 3.0f), b));
  EXPECT_TRUE(sameRotation(lerpRotation(a, b, -1.0f), a));
  EXPECT_TRUE(sameRotation(slerpRotation(a, b, 2.0f), b));
  EXPECT_TRUE(sameRotation(slerpRotation(a, b, 0.0f), a));
}

TEST(RotationInterpolation, SlerpTakesTheShortestArcAtConstantRate) {
  const Quat a = rotationFromEuler({0, 350, 0});
  const Quat b = rotationFromEuler({0, 10, 0});
  // The short way from 350 to 10 is 20 degrees through 0; the long way has its middle at 180.
  EXPECT_TRUE(sameRotation(slerpRotation(a, b, 0.5f), rotationFromEuler({0, 0, 0})));
  const Quat c = rotationFromEuler({0, 0, 0});
  const Quat d = rotationFromEuler({0, 120, 0});
  EXPECT_TRUE(sameRotation(slerpRotation(c, d, 0.25f), rotationFromEuler({0, 30, 0})));
}

TEST(EngineEquality, ThresholdsOfVectorsAndRotations) {
  EXPECT_TRUE(sameVector({0, 0, 0}, {0.000009f, 0, 0}));
  EXPECT_FALSE(sameVector({0, 0, 0}, {0.00002f, 0, 0}));
  const Quat q = rotationFromEuler({10, 20, 30});
  EXPECT_TRUE(sameRotation(q, q));
  EXPECT_FALSE(sameRotation(q, -q)) << "no absolute value is taken";
  EXPECT_FALSE(sameRotation(q, rotationFromEuler({10, 21, 30})));
  // A comparison with NaN is false, so the helper must ask whether the difference is small, not
  // whether it is large.
  EXPECT_FALSE(sameVector({NAN, 0, 0}, {0, 0, 0}));
}

}  // namespace
