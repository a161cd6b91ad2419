/*
 * Plays one keyframed motion on the component's object. setTrigger rewinds and shows the first
 * pose at once, even in the middle of a run; update then adds each frame's time and stops at the
 * last keyframe. Both pose the object through applyPose, and every trigger name starts the same
 * motion.
 */
#include "engine/graphics/animator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// The shortest list decides, so an index below this count fits all three: 5 times with 4 positions
// give at most 4 keys.
std::size_t Animator::keyCount() const { return std::min({keyTimes.size(), keyPositions.size(), keyRotations.size()}); }

bool Animator::hasTrigger(std::string_view name) const {
  return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void Animator::setTrigger(const std::string& name) {
  if (!hasTrigger(name)) {
    engine().log().warning("Animator on " + object().name() + " has no trigger \"" + name + "\"");
    return;
  }
  // applyPose reads at least one keyframe.
  if (keyCount() == 0) return;
  playing = true;
  time = 0.0f;
  applyPose(0.0f);
}

void Animator::update() {
  if (!playing) return;
  time += engine().clock().deltaTime();
  const std::size_t keys = keyCount();
  const float end = keyTimes[keys - 1];
  if (time >= end) {
    // A long frame may overshoot; clamping lands exactly on the last pose.
    time = end;
    playing = false;
  }
  applyPose(time);
}

// Linear between the keyframes around at; before the first or after the last
// the pose is that keyframe's.
void Animator::applyPose(float at) {
  const std::size_t keys = keyCount();
  std::size_t next = 0;
  while (next < keys && keyTimes[next] < at) ++next;
  if (next == 0 || next == keys) {
    const std::size_t k = next == 0 ? 0 : keys - 1;
    object().setLocalPosition(keyPositions[k]);
    object().setLocalEulerAngles(keyRotations[k]);
    return;
  }
  const std::size_t prev = next - 1;
  const float span = keyTimes[next] - keyTimes[prev];
  // With keys at 1 and 3 seconds, 1.5 gives t = 0.25.
  const float t = span > 0.0f ? (at - keyTimes[prev]) / span : 1.0f;
  object().setLocalPosition(lerpVector(keyPositions[prev], keyPositions[next], t));
  object().setLocalRotation(
      slerpRotation(rotationFromEuler(keyRotations[prev]), rotationFromEuler(keyRotations[next]), t));
}

void Animator::describe(ClassBuilder<Animator>& c) {
  ZEPH_FIELD(c, triggers);
  ZEPH_FIELD(c, keyTimes);
  ZEPH_FIELD(c, keyPositions);
  ZEPH_FIELD(c, keyRotations);
  ZEPH_FIELD(c, playing);
  ZEPH_FIELD(c, time);
  c.method("SetTrigger", &Animator::setTrigger);
}

}  // namespace engine
