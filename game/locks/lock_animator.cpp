#include "game/locks/lock_animator.h"

#include "engine/core/object.h"
#include "game/locks/lock.h"
#include "game/locks/lock_peers.h"

namespace game::animate {

void rattleUp(engine::Component& animator, const engine::ObjectRef& part, const engine::Vec3& rest,
              std::string_view comeBack) {
  if (part) part->setLocalPosition(rest + engine::Vec3(0.0f, lock::kRattleLift, 0.0f));
  animator.invoke(comeBack, lock::kRattleSeconds);
}

void takeInto(const engine::ObjectRef& item, engine::Object& holder) {
  if (item && item->parent() != &holder) item->setParent(&holder, false);
}

void walkItemIn(const ItemWalk& walk, engine::Object& holder, int& phase, int& waypointIndex, float dt) {
  if (phase == 0) {
    takeInto(walk.item, holder);
    peers::showForm(walk.item, true);
    waypoint::walkStart(*walk.item, walk.path, waypointIndex);
    phase = 1;
  }
  if (phase == 1 && waypoint::walkAdvance(*walk.item, walk.path, waypointIndex, walk.speeds, walk.test, dt)) phase = 2;
}

void requireObject(std::vector<std::string>& problems, const engine::ObjectRef& object, std::string_view field) {
  if (!object) problems.push_back(std::string(field) + " is not set");
}

void requireWalk(std::vector<std::string>& problems, const std::vector<engine::Vec3>& positions,
                 const std::vector<engine::Vec3>& angles, std::string_view prefix) {
  const std::string pos = std::string(prefix) + "_Pos";
  if (positions.empty()) problems.push_back(pos + " needs at least one waypoint");
  requireAsLong(problems, angles.size(), positions.size(), std::string(prefix) + "_Rota", pos);
}

void requireAsLong(std::vector<std::string>& problems, std::size_t length, std::size_t atLeast, std::string_view field,
                   std::string_view other) {
  if (length >= atLeast) return;
  problems.push_back(std::string(field) + " has " + std::to_string(length) + " entries, fewer than the " +
                     std::to_string(atLeast) + " of " + std::string(other));
}

}  // namespace game::animate
