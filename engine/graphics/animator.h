#pragma once
// A short keyframed motion of its own object, started by a named trigger:
// the local pose is interpolated between keyframes and holds the last one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Animator : public Component {
 public:
  std::vector<std::string> triggers;  // the trigger names that start the motion
  std::vector<float> keyTimes;        // seconds from the start, ascending
  std::vector<Vec3> keyPositions;     // local positions, one per key time
  std::vector<Vec3> keyRotations;     // local Euler angles, one per key time
  bool playing = false;
  float time = 0.0f;

  // Starts the motion from its first keyframe; an unknown name is logged and ignored.
  void setTrigger(const std::string& name);
  void update() override;

  bool hasTrigger(std::string_view name) const;
  float duration() const { return keyTimes.empty() ? 0.0f : keyTimes.back(); }

  static void describe(ClassBuilder<Animator>& c);

 private:
  std::size_t keyCount() const;
  void applyPose(float at);
};

}  // namespace engine
