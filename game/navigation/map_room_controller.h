#pragma once
// The room map: a panel opened by a button, with a pointer pulsing on the
// current room's marker over the map picture of the highest unlocked stage.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace engine {
class Image;
}

namespace game {

namespace roommap {
inline constexpr std::string_view kOn = "ON";
inline constexpr std::string_view kOff = "OFF";
}  // namespace roommap

class MapRoomController : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef Map_RoomObj;
  std::vector<engine::ObjectRef> RoomPostions;
  engine::ObjectRef ImageMapPointerObj;
  float moveWide = 0.2f;
  float moveSpeed = 8.0f;
  int NowRoomNum = -1;
  std::string MapOnOff{roommap::kOff};
  engine::ComponentRef<engine::Image> ImageMap;
  std::vector<engine::PictureRef> MapXs;
  std::vector<engine::ObjectRef> SystemNextRoomOKs;
  int MapOKnum = 0;
  engine::ObjectRef GameControllerObj;
  engine::ObjectRef GradationControllerObj;

  void update() override;
  void OnClickButton_MapON();
  void OnClickButton_MapOFF();

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<MapRoomController>& c);

 private:
  void pulsePointer() const;
  void showStage();
  void placePointer() const;
  void flash() const;
};

}  // namespace game
