/*
 * Records a room's world position at start and hands out its camera viewpoints from two parallel
 * lists.
 */
#include "game/navigation/room_id.h"

#include "engine/core/object.h"

namespace game {

void Room_ID::start() { roomPos = object().worldPosition(); }

std::optional<Viewpoint> Room_ID::viewpoint(int index) const {
  if (index < 0) return std::nullopt;
  const auto i = static_cast<std::size_t>(index);
  // With four positions and three rotations, index 3 gives nothing, although viewpointCount() says
  // 4.
  if (i >= cameraPosH.size() || i >= cameraRoteH.size()) return std::nullopt;
  return Viewpoint{cameraPosH[i], cameraRoteH[i]};
}

void Room_ID::describe(engine::ClassBuilder<Room_ID>& c) {
  ZEPH_FIELD(c, RoomName);
  ZEPH_FIELD(c, roomPos);
  ZEPH_FIELD(c, Objects_inRoom);
  ZEPH_FIELD(c, EV_Obj);
  ZEPH_FIELD(c, cameraPosH);
  ZEPH_FIELD(c, cameraRoteH);
}

}  // namespace game
