/*
 * Moves objects towards poses and decides when they have arrived. Both walks share one pattern:
 * step towards the waypoint at the caller's index, test, and raise the index by one at most.
 * Position can land exactly on its target, while rotation closes in gradually, so the angle part
 * of a test is often what an arrival waits for.
 */
#include "game/locks/waypoint_motion.h"

#include <cmath>

#include "engine/core/object.h"

namespace game::waypoint {

namespace {

// Limits are squared to spare a square root: 0.01 means 0.1 units here, and 0.0001 below means
// 0.01 units.
constexpr float kNearDistanceSq = 0.01f;
constexpr float kFineDistanceSq = 0.0001f;
constexpr float kAxisTolerance = 0.02f;

float distanceSq(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The rotations are compared as stored: a negated target does not pass.
bool axesClose(const engine::Quat& q, const engine::Quat& t) {
  return std::fabs(q.x - t.x) < kAxisTolerance && std::fabs(q.y - t.y) < kAxisTolerance &&
         std::fabs(q.z - t.z) < kAxisTolerance;
}

bool within(const engine::Object& o, const Pose& target, float distanceLimitSq) {
  return distanceSq(o.localPosition(), target.position) < distanceLimitSq &&
         axesClose(o.localRotation(), engine::rotationFromEuler(target.euler));
}

engine::Vec3 stepPosition(const engine::Vec3& current, const engine::Vec3& target, float reach) {
  const engine::Vec3 d = target - current;
  const float s = d.x * d.x + d.y * d.y + d.z * d.z;
  // Returning here keeps the division below from dividing by zero.
  if (s == 0.0f) return target;
  // At speed 3 and a frame of 0.02 s the reach is 0.06, so a target 0.05 away is landed on instead
  // of overshot. The sign test is needed because squaring would hide a negative reach.
  if (reach >= 0.0f && s <= reach * reach) return target;
  return current + d * (reach / std::sqrt(s));
}

}  // namespace

void step(engine::Object& o, const Pose& target, Speeds speeds, float dt) {
  o.setLocalPosition(stepPosition(o.localPosition(), target.position, speeds.position * dt));
  const engine::Quat goal = engine::rotationFromEuler(target.euler);
  // At speed 5 and 0.02 s about a tenth of the turn is closed: 90 degrees left become about 81,
  // then about 73.
  o.setLocalRotation(engine::lerpRotation(o.localRotation(), goal, speeds.rotation * dt));
}

bool nearArrived(const engine::Object& o, const Pose& target) { return within(o, target, kNearDistanceSq); }

bool fineArrived(const engine::Object& o, const Pose& target) { return within(o, target, kFineDistanceSq); }

bool exactArrived(const engine::Object& o, const Pose& target) {
  return engine::sameVector(o.localPosition(), target.position) &&
         engine::sameRotation(o.localRotation(), engine::rotationFromEuler(target.euler));
}

bool arrived(Test test, const engine::Object& o, const Pose& target) {
  switch (test) {
    case Test::Near: return nearArrived(o, target);
    case Test::Fine: return fineArrived(o, target);
    case Test::Exact: return exactArrived(o, target);
  }
  return false;
}

void snap(engine::Object& o, const Pose& pose) {
  o.setLocalPosition(pose.position);
  o.setLocalEulerAngles(pose.euler);
}

Pose capture(const engine::Object& o) { return {o.localPosition(), o.localEulerAngles()}; }

bool settle(engine::Object& o, const Pose& target, Test test) {
  // A failed test leaves the object untouched, so the caller can go on stepping it.
  if (!arrived(test, o, target)) return false;
  snap(o, target);
  return true;
}

void walkStart(engine::Object& o, const Path& path, int& index) {
  index = 0;
  // Index 0 is already past the end of an empty path, so walkAdvance reports the walk as over at
  // once.
  if (path.empty()) return;
  snap(o, path.at(0));
  if (path.size() > 1) index = 1;
}

bool walkAdvance(engine::Object& o, const Path& path, int& index, Speeds speeds, Test test, float dt) {
  // Calling on after the end is harmless: the object stays put and the answer remains true.
  if (!path.has(index)) return true;
  const Pose target = path.at(index);
  step(o, target, speeds, dt);
  // The object is not snapped, so it may stop short by the test's tolerance, up to 0.1 units with
  // Near.
  if (arrived(test, o, target)) ++index;
  return !path.has(index);
}

void holdAtLastAdvance(engine::Object& o, const Path& path, int& index, Speeds speeds, Test test, float dt) {
  if (!path.has(index)) return;
  const Pose target = path.at(index);
  step(o, target, speeds, dt);
  // With three waypoints the index stays at 2, and later calls keep closing the remaining gap.
  if (arrived(test, o, target) && static_cast<std::size_t>(index) + 1 < path.size()) ++index;
}

void placeAtEnd(engine::Object& o, const Path& path) {
  // With three positions and two angles this takes position 2 and angle 1, whereas a walk ends at
  // waypoint 1.
  if (path.hasLast()) snap(o, path.last());
}

Pose composed(const Pose& base, const Pose& offset) {
  // Angles add axis by axis, so 350 and 20 give 370, the same turn as 10.
  return {base.position + offset.position, base.euler + offset.euler};
}

}  // namespace game::waypoint
