#include "game/finale/set_piece_components.h"

#include "engine/core/registry.h"
#include "game/finale/door_a_open.h"
#include "game/finale/mechanism_movers.h"
#include "game/finale/pharao.h"
#include "game/finale/test_mover.h"
#include "game/navigation/direction_controller.h"
#include "game/navigation/ev_controller.h"
#include "game/navigation/ev_trouble_reset.h"
#include "game/navigation/kusari.h"
#include "game/navigation/map_room_controller.h"
#include "game/navigation/warp.h"
#include "game/navigation/warp_effect.h"

namespace game {

namespace {
// The correction runs before the camera's per-frame step. In the first frame
// the camera is still at rest then and takes the swapped viewpoint of the
// ride, which its placement on the saved pose turns into a jump: the player
// stands at the cabin's destination at once. After the camera's step the
// camera would be placing itself, ignore the swap and stay at the other stop.
constexpr int kBeforeCameraOrder = -200;
}  // namespace

void registerSetPieceComponents(engine::Registry& r) {
  r.add<EvController>("EvController");
  r.add<Kusari>("Kusari");
  r.add<EvTrouble_Reset>("EvTrouble_Reset", kBeforeCameraOrder);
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
