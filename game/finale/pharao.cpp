/*
 * Moves Pharao_Obj towards its target pose one step per frame while boxOpen() holds, and records
 * the arrival in UpOK, after which update() returns at once.
 */
#include "game/finale/pharao.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/boxes.h"
#include "game/locks/waypoint_motion.h"

namespace game {

// A missing box or one without the component counts as closed, so the figure waits.
bool Pharao::boxOpen() const {
  const tBox_Key_Open* box = target_Box_Obj ? target_Box_Obj->getComponent<tBox_Key_Open>() : nullptr;
  return box && box->gimmick == lock::kOpen;
}

void Pharao::update() {
  // The box is asked again each frame, so the figure stops where it is if the box closes.
  if (risen() || !Pharao_Obj || !boxOpen()) return;
  const waypoint::Pose target{targetPos, targetRote};
  waypoint::step(*Pharao_Obj, target, {Pspeed, Rspeed}, engine().clock().deltaTime());
  if (waypoint::settle(*Pharao_Obj, target, waypoint::Test::Near)) UpOK = figure::kUp;
}

void Pharao::checkSceneData(std::vector<std::string>& problems) const {
  if (!Pharao_Obj) problems.push_back("Pharao_Obj is not set");
  if (!target_Box_Obj || !target_Box_Obj->getComponent<tBox_Key_Open>())
    problems.push_back("target_Box_Obj carries no tBox_Key_Open");
}

void Pharao::describe(engine::ClassBuilder<Pharao>& c) {
  ZEPH_FIELD(c, Pharao_Obj);
  ZEPH_FIELD(c, target_Box_Obj);
  ZEPH_FIELD(c, targetPos);
  ZEPH_FIELD(c, targetRote);
  ZEPH_FIELD(c, Pspeed);
  ZEPH_FIELD(c, Rspeed);
  ZEPH_FIELD(c, UpOK);
}

}  // namespace game
