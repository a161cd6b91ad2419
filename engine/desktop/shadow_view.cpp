#include "engine/desktop/shadow_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/ui/canvas_size.h"

namespace engine::desktop {

namespace {

// Rows: the map's right, up and forward in the world.
Mat4 axesAlong(const Vec3& forward) {
  const Vec3 f = glm::normalize(forward);
  const Vec3 helper = std::fabs(f.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  const Vec3 r = glm::normalize(glm::cross(helper, f));
  const Vec3 u = glm::cross(f, r);
  Mat4 m(1.0f);
  for (int i = 0; i < 3; ++i) {
    m[i][0] = r[i];
    m[i][1] = u[i];
    m[i][2] = f[i];
  }
  return m;
}

// The smallest ball round the part of the camera's view nearer than reach.
struct Ball {
  Vec3 centre;
  float radius;
};

Ball viewBall(const EyeView& eye) {
  const float reach = std::min(eye.farClip, kShadowReach);
  const float tanHalf = std::tan(0.5f * eye.fieldOfView * kDegToRad);
  const float aspect = kCanvasWidth / kCanvasHeight;
  const float corner = reach * tanHalf * std::sqrt(1.0f + aspect * aspect);
  // Along the view to where the eye and the far corners are equally far.
  const float along = std::clamp(0.5f * (reach * reach + corner * corner) / reach, 0.0f, reach);
  const float radius = std::max(along, std::hypot(reach - along, corner));
  return Ball{eye.position + eye.rotation * Vec3(0, 0, along), radius};
}

ShadowView directionalView(const Light& light, const EyeView& eye, int mapSide) {
  const Ball ball = viewBall(eye);
  const float texel = 2.0f * ball.radius / static_cast<float>(mapSide);
  const Mat4 axes = axesAlong(light.object().worldRotation() * Vec3(0, 0, 1));
  const Vec3 centre = glm::floor(Vec3(axes * Vec4(ball.centre, 1.0f)) / texel) * texel;
  const float nearZ = centre.z - kShadowBehind, farZ = centre.z + ball.radius;
  Mat4 clip(1.0f);
  clip[0][0] = 1.0f / ball.radius;
  clip[1][1] = 1.0f / ball.radius;
  clip[2][2] = 2.0f / (farZ - nearZ);
  clip[3] = Vec4(-centre.x / ball.radius, -centre.y / ball.radius, -(farZ + nearZ) / (farZ - nearZ), 1.0f);
  ShadowView view;
  view.faces[0] = clip * axes;
  view.normalOffset = 1.5f * texel;
  return view;
}

// Each face looks along an axis with OpenGL's up for that face of a cube map,
// so that a lookup by the direction from the light lands where it was drawn.
ShadowView pointView(const Light& light, int mapSide) {
  static const Vec3 kAlong[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  static const Vec3 kUp[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
  const Vec3 at = light.object().worldPosition();
  const float farZ = std::max(light.range, kPointShadowNear * 2.0f);
  const Mat4 projection = glm::perspective(90.0f * kDegToRad, 1.0f, kPointShadowNear, farZ);
  ShadowView view;
  view.fromPoint = true;
  view.lightPosition = at;
  view.depthRange = Vec2(kPointShadowNear, farZ);
  for (int face = 0; face < 6; ++face) view.faces[face] = projection * glm::lookAt(at, at + kAlong[face], kUp[face]);
  view.normalOffset = 1.5f * 2.0f / static_cast<float>(mapSide);
  return view;
}

}  // namespace

bool ShadowView::reaches(int face, const Vec3& centre, float radius) const {
  if (!fromPoint) return true;
  const Vec3 d = centre - lightPosition;
  if (glm::length(d) - radius > depthRange.y) return false;
  const int axis = face / 2;
  const float along = face % 2 == 0 ? d[axis] : -d[axis];
  if (along + radius <= depthRange.x) return false;
  // The face's four sides lean at half a right angle from its axis.
  for (int other = 0; other < 3; ++other)
    if (other != axis && std::fabs(d[other]) - along > radius * std::sqrt(2.0f)) return false;
  return true;
}

const Light* findKeyLight(const Scene& scene, const Vec3& eye) {
  const Light* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  scene.forEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    const Light* light = o.getComponent<Light>();
    if (!light || !light->castShadows) return;
    const float d = distance(o.worldPosition(), eye);
    if (d >= bestDistance) return;
    bestDistance = d;
    best = light;
  });
  return best;
}

ShadowView shadowView(const Light& light, const EyeView& eye, int mapSide) {
  return light.kind == LightKind::Directional ? directionalView(light, eye, mapSide) : pointView(light, mapSide);
}

}  // namespace engine::desktop
