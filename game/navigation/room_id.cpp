#include "game/navigation/room_id.h"

#include "engine/core/object.h"

namespace game {

void Room_ID::start() { roomPos = object().worldPosition(); }

std::optional<Viewpoint> Room_ID::viewpoint(int index) const {
  if (index < 0) return std::nullopt;
  const auto i = static_cast<std::size_t>(index);
  if (i >= cameraPosH.size() || i >= cameraRoteH.size()) return std::nullopt;
  return Viewpoint{cameraPosH[i], cameraRoteH[i]};
}

void Room_ID::describe(engine::ClassBuilder<Room_ID>& c) {
  c.field("RoomName", &Room_ID::RoomName)
      .field("roomPos", &Room_ID::roomPos)
      .field("Objects_inRoom", &Room_ID::Objects_inRoom)
      .field("EV_Obj", &Room_ID::EV_Obj)
      .field("cameraPosH", &Room_ID::cameraPosH)
      .field("cameraRoteH", &Room_ID::cameraRoteH);
}

}  // namespace game
