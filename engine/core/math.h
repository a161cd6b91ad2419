#pragma once
// Vectors and rotations in the engine's frame: y up, x right, a camera at zero
// rotation looks along +z. Euler angles are degrees applied about z, then x,
// then y (R = Ry * Rx * Rz), the convention the scene data is authored in.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Degrees to radians, with the single-precision factor the scene data assumes.
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

Quat identityRotation();
Quat rotationFromEuler(const Vec3& degrees);
// Angles as the engine reports them: each in [0, 360).
Vec3 eulerFromRotation(const Quat& q);

// Moves current towards target by at most maxDelta; lands exactly on target.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec3 lerpVector(const Vec3& a, const Vec3& b, float t);  // t clamped to 0..1
float clamp01(float t);

// Normalised linear interpolation, factor clamped to 0..1. The start is
// flipped into the target's hemisphere, so the result converges on the
// target quaternion itself (never on its negation).
Quat lerpRotation(const Quat& from, const Quat& to, float t);
// Spherical interpolation along the shortest arc, factor clamped to 0..1;
// also ends on the target quaternion itself.
Quat slerpRotation(const Quat& from, const Quat& to, float t);

// The engine's equality: squared distance below 1e-10, and a four-component
// dot product (no absolute value) above 0.999999.
bool sameVector(const Vec3& a, const Vec3& b);
bool sameRotation(const Quat& a, const Quat& b);

float distance(const Vec3& a, const Vec3& b);

Mat4 composeTransform(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
