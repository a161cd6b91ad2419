// Which light casts the shadows, and how its shadow map sees the world.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "engine/desktop/shadow_view.h"
#include "engine/ui/canvas_size.h"
#include "tests/engine/test_support.h"

using namespace engine;
using namespace engine::desktop;

namespace {

Light& addLight(Scene& scene, const char* name, LightKind kind, Vec3 at, bool marked) {
  Object& o = scene.createObject(name);
  o.setLocalPosition(at);
  Light& light = o.addComponent<Light>();
  light.kind = kind;
  light.castShadows = marked;
  return light;
}

TEST(KeyLight, IsTheActiveMarkedLightNearestTheEye) {
  enginetest::TestEngine t;
  Scene& scene = t.scene();
  const Vec3 eye(0, 2, 0);
  EXPECT_EQ(findKeyLight(scene, eye), nullptr);
  addLight(scene, "Unmarked", LightKind::Point, {0, 2, 1}, false);
  Light& far = addLight(scene, "Far", LightKind::Directional, {0, 0, 20}, true);
  Light& near = addLight(scene, "Near", LightKind::Point, {3, 3, 0}, true);
  EXPECT_EQ(findKeyLight(scene, eye), &near);
  near.object().setActive(false);
  EXPECT_EQ(findKeyLight(scene, eye), &far);
}

Vec3 mapped(const Mat4& m, Vec3 world) {
  const Vec4 clip = m * Vec4(world, 1.0f);
  return Vec3(clip) / clip.w;
}

// What the camera sees within reach lies inside the map; and the map's texels
// stay put on the world as the camera moves, so shadow edges do not shimmer.
TEST(DirectionalShadow, CoversTheViewOnTexelsFixedInTheWorld) {
  enginetest::TestEngine t;
  Light& sun = addLight(t.scene(), "Sun", LightKind::Directional, {0, 0, 0}, true);
  sun.object().setLocalEulerAngles({62, 20, 0});
  constexpr int kSide = 1024;
  const EyeView eye{{1, 2.2f, -3}, rotationFromEuler({8, 30, 0}), 60.0f, 500.0f};
  const ShadowView view = shadowView(sun, eye, kSide);
  const float tanHalf = std::tan(30.0f * kDegToRad);
  for (const float depth : {0.1f, 5.0f, kShadowReach})
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      const Vec3 local(corner.x * tanHalf * kCanvasWidth / kCanvasHeight * depth, corner.y * tanHalf * depth, depth);
      const Vec3 p = mapped(view.faces[0], eye.position + eye.rotation * local);
      EXPECT_LE(glm::length(glm::max(glm::abs(p) - Vec3(1.0f), Vec3(0.0f))), 0.0f) << depth;
    }
  EyeView moved = eye;
  moved.position += Vec3(0.37f, 0.0f, 0.81f);
  const ShadowView after = shadowView(sun, moved, kSide);
  const Vec3 world(2, 0, 4);
  const Vec2 texelBefore = (Vec2(mapped(view.faces[0], world)) * 0.5f + 0.5f) * float(kSide);
  const Vec2 texelAfter = (Vec2(mapped(after.faces[0], world)) * 0.5f + 0.5f) * float(kSide);
  const Vec2 shift = texelAfter - texelBefore;
  EXPECT_GT(glm::length(shift), 1.0f);
  EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
  EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
}

// Each face of a point light's cube looks along its own axis, in OpenGL's order
// of cube faces, so a lookup by direction reads the face it was drawn into;
// and a caster is drawn into the faces it may show in.
TEST(PointShadow, EachCubeFaceLooksAlongItsAxis) {
  enginetest::TestEngine t;
  Light& lamp = addLight(t.scene(), "Lamp", LightKind::Point, {1, 3, -2}, true);
  lamp.range = 9.0f;
  const ShadowView view = shadowView(lamp, EyeView{{0, 2, 0}, identityRotation(), 60.0f, 500.0f}, 512);
  ASSERT_TRUE(view.fromPoint);
  const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int face = 0; face < 6; ++face) {
    const Vec3 p =
        mapped(view.faces[static_cast<std::size_t>(face)], lamp.object().worldPosition() + 4.0f * axes[face]);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f) << face;
    EXPECT_NEAR(p.y, 0.0f, 1e-4f) << face;
    EXPECT_GT(p.z, -1.0f) << face;
    EXPECT_LT(p.z, 1.0f) << face;
  }
  // Which faces a ball may show in: only those a moving caster makes drawn again.
  const struct {
    Vec3 offset;  // of the ball's centre from the lamp
    float radius;
    std::array<bool, 6> faces;
  } balls[] = {
      {{3, 0, 0}, 0.5f, {true, false, false, false, false, false}},
      {{2, 0.2f, 2}, 0.3f, {true, false, false, false, true, false}},  // across the edge of +x and +z
      {{0, -2, 0}, 1.5f, {true, true, false, true, true, true}},       // below the lamp, reaching up its sides
      {{0, 0, 0}, 0.2f, {true, true, true, true, true, true}},
      {{0, 9.5f, 0}, 0.4f, {false, false, false, false, false, false}},  // out of range
  };
  for (const auto& b : balls)
    for (int face = 0; face < 6; ++face)
      EXPECT_EQ(view.reaches(face, lamp.object().worldPosition() + b.offset, b.radius),
                b.faces[static_cast<std::size_t>(face)])
          << b.offset.x << " " << b.offset.y << " " << b.offset.z << " face " << face;
}

}  // namespace
