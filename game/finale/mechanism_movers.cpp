#include "game/finale/mechanism_movers.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/locks/awaited_mechanism.h"
#include "game/locks/waypoint_motion.h"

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
  if (open_anime == mover::kMoving) walk(dt);
}

// The second object follows the first one's waypoint index. The first never
// passes its last waypoint, so the walk has no end: both are held on their
// final poses for as long as the scene runs.
void wSpecial_Move::walk(float dt) {
  if (!SystemMove_Obj) return;
  const waypoint::Path first(SystemMove_Obj_Pos, SystemMove_Obj_Rota);
  if (!first.has(SMnum)) return;
  const waypoint::Speeds speeds{SM_Pspeed, SM_Rspeed};
  const int index = SMnum;
  if (SystemMove_Obj2) {
    const waypoint::Path second(SystemMove_Obj2_Pos, SystemMove_Obj2_Rota);
    if (second.has(index)) waypoint::step(*SystemMove_Obj2, second.at(index), speeds, dt);
  }
  waypoint::holdAtLastAdvance(*SystemMove_Obj, first, SMnum, speeds, waypoint::Test::Near, dt);
}

void wSpecial_Move::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanisms(System_Item_OpenChecks, "System_Item_OpenChecks", problems);
  if (!SystemMove_Obj) problems.push_back("SystemMove_Obj is not set");
  const std::size_t firstLength = waypoint::Path(SystemMove_Obj_Pos, SystemMove_Obj_Rota).size();
  if (firstLength == 0) problems.push_back("SystemMove_Obj_Pos and SystemMove_Obj_Rota hold no waypoint");
  const std::size_t secondLength = waypoint::Path(SystemMove_Obj2_Pos, SystemMove_Obj2_Rota).size();
  if (SystemMove_Obj2 && secondLength < firstLength)
    problems.push_back("SystemMove_Obj2_Pos has " + std::to_string(secondLength) + " waypoints, fewer than the " +
                       std::to_string(firstLength) + " of SystemMove_Obj_Pos");
}

void wSpecial_Move::describe(engine::ClassBuilder<wSpecial_Move>& c) {
  using M = wSpecial_Move;
  c.field("System_Item_OpenChecks", &M::System_Item_OpenChecks)
      .field("SystemMove_Obj", &M::SystemMove_Obj)
      .field("SystemMove_Obj2", &M::SystemMove_Obj2)
      .field("SMnum", &M::SMnum)
      .field("SM_Pspeed", &M::SM_Pspeed)
      .field("SM_Rspeed", &M::SM_Rspeed)
      .field("SystemMove_Obj_Pos", &M::SystemMove_Obj_Pos)
      .field("SystemMove_Obj_Rota", &M::SystemMove_Obj_Rota)
      .field("SystemMove_Obj_Kesu", &M::SystemMove_Obj_Kesu)
      .field("SystemMove_Obj2_Pos", &M::SystemMove_Obj2_Pos)
      .field("SystemMove_Obj2_Rota", &M::SystemMove_Obj2_Rota)
      .field("SystemMove_Obj2_Kesu", &M::SystemMove_Obj2_Kesu)
      .field("open_anime", &M::open_anime)
      .field("timer", &M::timer);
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
  c.field("System_Item_OpenChecks", &wSpecial_Move00::System_Item_OpenChecks)
      .field("open_anime", &wSpecial_Move00::open_anime)
      .field("timer", &wSpecial_Move00::timer);
}

}  // namespace game
