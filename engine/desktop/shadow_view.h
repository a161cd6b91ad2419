#pragma once
// The key light's shadow: which light casts it, and how its shadow map sees
// the world. A directional light's map is a square looking along the light
// that covers what the camera sees up to kShadowReach, moving in whole texels
// so that its edges do not shimmer as the camera glides and a still camera's
// map can be kept; a point light's is a cube of six square faces round it,
// out to its range.

#include <array>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"

namespace engine::desktop {

inline constexpr float kShadowReach = 14.0f;   // metres in front of the camera
inline constexpr float kShadowBehind = 60.0f;  // casters this far back towards a directional light
inline constexpr float kPointShadowNear = 0.05f;

struct ShadowView {
  bool fromPoint = false;
  // Into the map's clip space (-1..1 inside): the square's, or each cube
  // face's in OpenGL's order of faces (+x, -x, +y, -y, +z, -z).
  std::array<Mat4, 6> faces{};
  Vec3 lightPosition{0.0f};
  Vec2 depthRange{0.0f};  // a point light's faces: near and far
  // How far a surface's point moves out along its normal before it is compared
  // with the map, against shadow acne: world units, per metre from a point light.
  float normalOffset = 0.0f;

  int faceCount() const { return fromPoint ? 6 : 1; }
  // Whether a ball in the world may show in the face: within a point light's
  // range and not wholly outside the face's quarter of the space round it.
  bool reaches(int face, const Vec3& centre, float radius) const;
  bool operator==(const ShadowView&) const = default;
};

// Of the active lights marked castShadows, the one nearest the eye, or nullptr.
const Light* findKeyLight(const Scene& scene, const Vec3& eye);

struct EyeView {
  Vec3 position;
  Quat rotation;
  float fieldOfView;  // vertical, degrees
  float farClip;
};
// mapSide: texels along a side of the square, or of each cube face.
ShadowView shadowView(const Light& light, const EyeView& eye, int mapSide);

}  // namespace engine::desktop
