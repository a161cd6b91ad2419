#pragma once
// One room: its display names, position, content group, elevator marker and
// the ring of fixed camera viewpoints (positions relative to the room).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

// A camera pose relative to the room: position and Euler angles in degrees.
struct Viewpoint {
  engine::Vec3 position{0.0f};
  engine::Vec3 rotation{0.0f};
};

class Room_ID : public engine::Component {
 public:
  std::vector<std::string> RoomName;  // [0] Japanese, [1] English
  engine::Vec3 roomPos{0.0f};
  engine::ObjectRef Objects_inRoom;
  engine::ObjectRef EV_Obj;
  std::vector<engine::Vec3> cameraPosH;
  std::vector<engine::Vec3> cameraRoteH;

  void start() override;

  int viewpointCount() const { return static_cast<int>(cameraPosH.size()); }
  // The viewpoint at index, or nothing when the lists do not reach it.
  std::optional<Viewpoint> viewpoint(int index) const;

  static void describe(engine::ClassBuilder<Room_ID>& c);
};

}  // namespace game
