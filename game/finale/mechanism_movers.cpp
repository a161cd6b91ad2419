#include "game/finale/mechanism_movers.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/locks/awaited_mechanism.h"

namespace game {

bool secondPassed(float& timer, float dt) {
  timer += dt;
  if (timer <= mover::kDelaySeconds) return false;
  timer = 0.0f;
  return true;
}

void wSpecial_Move::start() { MusicControllerObj = scene().findWithTag("MusicController"); }

void wSpecial_Move::update() {
  const float dt = engine().clock().deltaTime();
  // An empty list is complete at once.
  if (open_anime == mover::kWaiting && allFinished(System_Item_OpenChecks)) open_anime = mover::kDelay;
  if (open_anime == mover::kDelay && secondPassed(timer, dt)) open_anime = mover::kMoving;
  // The first object never passes its last waypoint, so the walk has no
  // end: both are held on their final poses for as long as the scene runs.
  if (open_anime == mover::kMoving) stepParts(dt, AtLast::Holds);
}

void wSpecial_Move::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanisms(System_Item_OpenChecks, "System_Item_OpenChecks", problems);
  checkParts(problems);
}

void wSpecial_Move::describe(engine::ClassBuilder<wSpecial_Move>& c) {
  ZEPH_FIELD(c, System_Item_OpenChecks);
  ZEPH_FIELD(c, SystemMove_Obj);
  ZEPH_FIELD(c, SystemMove_Obj2);
  describeParts(c);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, timer);
}

// One waiting state per frame; the state entered from waiting and the ending
// state run at once.
void wSpecial_Move00::update() {
  const float dt = engine().clock().deltaTime();
  if (open_anime == mover::kWaiting && allFinished(System_Item_OpenChecks)) open_anime = mover::kDelay;
  if (open_anime == mover::kDelay) {
    engine().log().info(mover::kStartedLine);
    if (secondPassed(timer, dt)) open_anime = mover::kMoving;
  } else if (open_anime == mover::kMoving || open_anime == mover::kLastWait) {
    if (secondPassed(timer, dt)) ++open_anime;
  }
  if (open_anime == mover::kEnding) {
    engine().log().info(mover::kEndedLine);
    open_anime = mover::kEnded;
  }
}

void wSpecial_Move00::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanisms(System_Item_OpenChecks, "System_Item_OpenChecks", problems);
}

void wSpecial_Move00::describe(engine::ClassBuilder<wSpecial_Move00>& c) {
  ZEPH_FIELD(c, System_Item_OpenChecks);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, timer);
}

}  // namespace game
