/*
 * Makes a single correction of the elevator's stop by pressing its ride button in code. update()
 * waits until the elevator's start() has loaded its stop, calls correct() once and then fills
 * ChouseiZumi, which ends the work even if no ride was needed.
 */
#include "game/navigation/ev_trouble_reset.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/progress_store.h"
#include "game/locks/awaited_mechanism.h"
#include "game/navigation/ev_controller.h"

namespace game {

namespace {

EvController* elevatorOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<EvController>() : nullptr;
}

// Room 14 counts from any viewpoint, room 13 only from viewpoints 0 and 1; every other place
// belongs to EvPos1.
bool belongsAtUpperStop(int room, int viewpoint) {
  return room == elevator::kUpperRoom || (room == elevator::kShaftRoom && (viewpoint == 0 || viewpoint == 1));
}

}  // namespace

void EvTrouble_Reset::update() {
  if (!ChouseiZumi.empty()) return;
  const EvController* ev = elevatorOf(EvObj);
  if (!ev || !ev->ready()) return;
  correct();
  ChouseiZumi = elevator::kCorrected;
}

void EvTrouble_Reset::correct() const {
  if (mechanismDone(targetSystemObj)) return;
  EvController* ev = elevatorOf(EvObj);
  const engine::PreferenceStore& store = engine().prefs();
  const int room = store.getInt(progress::kNowRoomNum);
  const int viewpoint = store.getInt(progress::kNowCameraPosNum);
  const engine::Vec3& stop = belongsAtUpperStop(room, viewpoint) ? ev->EvPos2 : ev->EvPos1;
  // Right after the elevator's start(), nowPos is where the cabin stands; once a ride begins it is
  // the departure point, so this comparison depends on running early.
  if (!engine::sameVector(ev->nowPos, stop)) ev->OnClickButton_EVgo();
}

void EvTrouble_Reset::checkSceneData(std::vector<std::string>& problems) const {
  if (!elevatorOf(EvObj)) problems.push_back("EvObj carries no EvController");
  checkItemMechanism(targetSystemObj, "targetSystemObj", problems);
}

void EvTrouble_Reset::describe(engine::ClassBuilder<EvTrouble_Reset>& c) {
  ZEPH_FIELD(c, EvObj);
  ZEPH_FIELD(c, targetSystemObj);
  ZEPH_FIELD(c, ChouseiZumi);
}

}  // namespace game
