#pragma once
// The motions of every opening: a per-frame step towards a pose at constant
// speed with a rotation that closes a fraction of the remaining turn, the
// three arrival tests, and the walks over waypoint lists built from them.
// Stateless: the animators own the objects, lists, indices and speeds.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace game::waypoint {

struct Pose {
  engine::Vec3 position{0.0f};
  engine::Vec3 euler{0.0f};  // degrees, the engine's convention
};

// A waypoint list: positions and Euler angles in parallel arrays. Its length
// is that of the shorter array, so a short angle list is never read past its end.
class Path {
 public:
  Path(const std::vector<engine::Vec3>& positions, const std::vector<engine::Vec3>& angles)
      : positions_(positions), angles_(angles) {}
  std::size_t size() const { return positions_.size() < angles_.size() ? positions_.size() : angles_.size(); }
  bool empty() const { return size() == 0; }
  bool has(int index) const { return index >= 0 && static_cast<std::size_t>(index) < size(); }
  Pose at(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return {positions_[i], angles_[i]};
  }
  // Each array's own last entry.
  Pose last() const { return {positions_.back(), angles_.back()}; }
  bool hasLast() const { return !positions_.empty() && !angles_.empty(); }

 private:
  const std::vector<engine::Vec3>& positions_;
  const std::vector<engine::Vec3>& angles_;
};

struct Speeds {
  float position = 3.0f;  // distance units per second
  float rotation = 5.0f;  // fraction of the remaining turn per second
};

enum class Test { Near, Fine, Exact };

// One frame of motion of o towards the pose, dt seconds long.
void step(engine::Object& o, const Pose& target, Speeds speeds, float dt);

bool nearArrived(const engine::Object& o, const Pose& target);
bool fineArrived(const engine::Object& o, const Pose& target);
bool exactArrived(const engine::Object& o, const Pose& target);
bool arrived(Test test, const engine::Object& o, const Pose& target);

void snap(engine::Object& o, const Pose& pose);
Pose capture(const engine::Object& o);
// The end of a motion towards one pose: once the test passes, the object is
// snapped onto that exact pose. True on arrival.
bool settle(engine::Object& o, const Pose& target, Test test);

// Jumps to waypoint 0; index becomes 1 when the list holds more than one waypoint.
void walkStart(engine::Object& o, const Path& path, int& index);
// One frame of a walk: step towards waypoint index, test, pass at most one
// waypoint. True when the walk is over (index at or past the list's end).
bool walkAdvance(engine::Object& o, const Path& path, int& index, Speeds speeds, Test test, float dt);
// As walkAdvance, but the object comes to rest on the last waypoint and the
// walk never ends by its index.
void holdAtLastAdvance(engine::Object& o, const Path& path, int& index, Speeds speeds, Test test, float dt);
// Pose snap to the last waypoint; nothing for an empty list.
void placeAtEnd(engine::Object& o, const Path& path);

// A target made of a base pose and an offset, added before the angles become a rotation.
Pose composed(const Pose& base, const Pose& offset);

}  // namespace game::waypoint
