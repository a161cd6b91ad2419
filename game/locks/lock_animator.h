#pragma once
// What the animators of boxes, mechanisms and doors share: the rattle of a
// locked lock, the hand-over of an item into the lock's frame, and the checks
// of their scene data at load.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/locks/waypoint_motion.h"

namespace game {

// An animator whose scene data must hold together (lists long enough, parts set).
class SceneDataChecked {
 public:
  virtual ~SceneDataChecked() = default;
  virtual void checkSceneData(std::vector<std::string>& problems) const = 0;
};

namespace animate {

// Lifts part above rest and asks for comeBack by name after the rattle's time.
void rattleUp(engine::Component& animator, const engine::ObjectRef& part, const engine::Vec3& rest,
              std::string_view comeBack);
// The item becomes a child of holder, keeping its local placement.
void takeInto(const engine::ObjectRef& item, engine::Object& holder);

// A used item or key walking into its lock.
struct ItemWalk {
  const engine::ObjectRef& item;  // set: the caller checks it
  const waypoint::Path& path;
  waypoint::Speeds speeds;
  waypoint::Test test;
};
// Phase 0: the item shows in holder on its first waypoint; phase 1: it walks
// on, one frame of dt seconds per call; phase 2 once it has arrived.
void walkItemIn(const ItemWalk& walk, engine::Object& holder, int& phase, int& waypointIndex, float dt);

// Scene-data checks shared by the animators.
void requireObject(std::vector<std::string>& problems, const engine::ObjectRef& object, std::string_view field);
void requireWalk(std::vector<std::string>& problems, const std::vector<engine::Vec3>& positions,
                 const std::vector<engine::Vec3>& angles, std::string_view prefix);
// A second list indexed in step with a first one must be at least as long.
void requireAsLong(std::vector<std::string>& problems, std::size_t length, std::size_t atLeast, std::string_view field,
                   std::string_view other);

}  // namespace animate

}  // namespace game
