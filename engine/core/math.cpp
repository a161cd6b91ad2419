/*
 * Converts between Euler angles and quaternions, interpolates and compares vectors and rotations,
 * and builds transform matrices. The functions hold no state, and both interpolations of rotations
 * share one rule: flip the start when its dot product with the target is negative, then end on the
 * target.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Brings an angle into [0, 360): -90 stays -90 after fmod and becomes 270, while -0.000001 + 360
// rounds to 360 and ends as 0.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;  // fmod rounding can land on 360
  return wrapped;
}

}  // namespace

Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

Quat rotationFromEuler(const Vec3& degrees) {
  const Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 eulerFromRotation(const Quat& q) {
  // For R = Ry * Rx * Rz the forward column is (sin y cos x, -sin x, cos y cos x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the value just past 1, where asin would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Near 90 degrees up or down cos x vanishes, and with it both arguments of each atan2 here.
  if (std::fabs(sinX) < 0.9999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; report it all as y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg));
}

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float s = d.x * d.x + d.y * d.y + d.z * d.z;
  // The zero test also keeps the division below from dividing by zero.
  if (s == 0.0f || (maxDelta >= 0.0f && s <= maxDelta * maxDelta)) return target;
  // For a target 10 away and maxDelta 3 the factor is 0.3; a negative maxDelta moves away from the
  // target.
  return current + d * (maxDelta / std::sqrt(s));
}

Vec3 lerpVector(const Vec3& a, const Vec3& b, float t) {
  const float f = clamp01(t);
  return a + (b - a) * f;
}

Quat lerpRotation(const Quat& from, const Quat& to, float t) {
  const float f = clamp01(t);
  Quat start = from;
  // q and -q are the same rotation, so flipping the start changes only which way round the mix
  // goes.
  if (glm::dot(start, to) < 0.0f) start = -start;
  const Quat mixed(start.w + (to.w - start.w) * f, start.x + (to.x - start.x) * f, start.y + (to.y - start.y) * f,
                   start.z + (to.z - start.z) * f);
  const float len = glm::length(mixed);
  if (len <= 0.0f) return to;
  return mixed / len;
}

Quat slerpRotation(const Quat& from, const Quat& to, float t) {
  const float f = clamp01(t);
  if (f >= 1.0f) return to;
  Quat start = from;
  float cosTheta = glm::dot(start, to);
  if (cosTheta < 0.0f) {
    start = -start;
    cosTheta = -cosTheta;
  }
  // Close to 1 the sine below nears zero and the weights lose precision; over so small an arc the
  // linear mix is nearly the same.
  if (cosTheta > 0.9995f) return lerpRotation(start, to, f);
  const float theta = std::acos(std::min(cosTheta, 1.0f));
  const float sinTheta = std::sin(theta);
  // With theta at 90 degrees and f = 0.5, both weights are about 0.707.
  const float a = std::sin((1.0f - f) * theta) / sinTheta;
  const float b = std::sin(f * theta) / sinTheta;
  return glm::normalize(
      Quat(start.w * a + to.w * b, start.x * a + to.x * b, start.y * a + to.y * b, start.z * a + to.z * b));
}

bool sameVector(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

// Expects unit quaternions; q and -q count as different although they turn alike.
bool sameRotation(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > 0.999998987f; }

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Mat4 composeTransform(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns makes scale act first, then rotation, then position.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace engine
