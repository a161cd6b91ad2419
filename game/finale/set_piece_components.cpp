#include "game/finale/set_piece_components.h"

#include "engine/core/registry.h"
#include "game/finale/door_a_open.h"
#include "game/finale/pharao.h"
#include "game/finale/test_mover.h"
#include "game/finale/w_special_move.h"
#include "game/finale/w_special_move00.h"
#include "game/navigation/direction_controller.h"
#include "game/navigation/ev_controller.h"
#include "game/navigation/ev_trouble_reset.h"
#include "game/navigation/kusari.h"
#include "game/navigation/map_room_controller.h"
#include "game/navigation/warp.h"
#include "game/navigation/warp_effect.h"

namespace game {

namespace {
// The correction rides after the camera's first per-frame step (the camera
// runs first of all), so in the first frame the camera already stands on the
// saved viewpoint and rides along from there like on any ride.
constexpr int kAfterCameraOrder = 10;
}  // namespace

void registerSetPieceComponents(engine::Registry& r) {
  r.add<EvController>("EvController");
  r.add<Kusari>("Kusari");
  r.add<EvTrouble_Reset>("EvTrouble_Reset", kAfterCameraOrder);
  r.add<warp>("warp");
  r.add<warpEffect>("warpEffect");
  r.add<DirectionController>("DirectionController");
  r.add<MapRoomController>("MapRoomController");
  r.add<wSpecial_Move>("wSpecial_Move");
  r.add<wSpecial_Move00>("wSpecial_Move00");
  r.add<Pharao>("Pharao");
  r.add<DoorAOpen>("DoorAOpen");
  r.add<Test>("Test");
}

}  // namespace game
