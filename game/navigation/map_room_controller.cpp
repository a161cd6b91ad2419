#include "game/navigation/map_room_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/flow/game_controller.h"
#include "game/locks/awaited_mechanism.h"

namespace game {

namespace {

constexpr std::string_view kFlashField = "GradationOnOff";
constexpr std::string_view kFlashOn = "On";

const GameController* gameOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<GameController>() : nullptr;
}

}  // namespace

void MapRoomController::update() {
  if (MapOnOff != roommap::kOn) return;
  pulsePointer();
  showStage();
}

void MapRoomController::pulsePointer() const {
  if (!ImageMapPointerObj) return;
  const double t = engine().clock().timeSinceStart();
  const float s = 1.0f + moveWide * static_cast<float>(std::sin(t * moveSpeed));
  ImageMapPointerObj->setLocalScale({s, s, 1.0f});
}

// The highest completed mechanism decides, whether or not the earlier ones are.
void MapRoomController::showStage() {
  MapOKnum = 0;
  for (std::size_t i = 0; i < SystemNextRoomOKs.size(); ++i)
    if (mechanismDone(SystemNextRoomOKs[i])) MapOKnum = static_cast<int>(i) + 1;
  if (ImageMap && static_cast<std::size_t>(MapOKnum) < MapXs.size())
    ImageMap->picture = MapXs[static_cast<std::size_t>(MapOKnum)];
}

void MapRoomController::OnClickButton_MapON() {
  if (Map_RoomObj) Map_RoomObj->setActive(true);
  MapOnOff = roommap::kOn;
  if (const GameController* game = gameOf(GameControllerObj)) NowRoomNum = game->NowRoomNum;
  placePointer();
  flash();
}

void MapRoomController::OnClickButton_MapOFF() {
  if (Map_RoomObj) Map_RoomObj->setActive(false);
  MapOnOff = roommap::kOff;
  flash();
}

// A room without a marker (the room number not yet known) leaves the pointer where it is.
void MapRoomController::placePointer() const {
  if (!ImageMapPointerObj || NowRoomNum < 0 || static_cast<std::size_t>(NowRoomNum) >= RoomPostions.size()) return;
  const engine::ObjectRef& marker = RoomPostions[static_cast<std::size_t>(NowRoomNum)];
  if (marker) ImageMapPointerObj->setLocalPosition(marker->localPosition());
}

// The flash component is found by its field, so the map does not depend on its class.
void MapRoomController::flash() const {
  if (!GradationControllerObj) return;
  for (const auto& component : GradationControllerObj->components()) {
    const engine::FieldInfo* field = component->classInfo().field(kFlashField);
    if (!field || field->type != engine::FieldType::String) continue;
    field->of<std::string>(*component) = kFlashOn;
    return;
  }
}

void MapRoomController::checkSceneData(std::vector<std::string>& problems) const {
  if (MapXs.size() != SystemNextRoomOKs.size() + 1)
    problems.push_back("MapXs has " + std::to_string(MapXs.size()) + " pictures but needs " +
                       std::to_string(SystemNextRoomOKs.size() + 1) + ", one more than SystemNextRoomOKs");
  checkItemMechanisms(SystemNextRoomOKs, "SystemNextRoomOKs", problems);
  const GameController* game = gameOf(GameControllerObj);
  if (!game) {
    problems.push_back("GameControllerObj carries no GameController");
    return;
  }
  if (RoomPostions.size() < game->RoomObjs.size())
    problems.push_back("RoomPostions has " + std::to_string(RoomPostions.size()) + " markers for " +
                       std::to_string(game->RoomObjs.size()) + " rooms");
  for (std::size_t i = 0; i < RoomPostions.size(); ++i)
    if (!RoomPostions[i]) problems.push_back("RoomPostions entry " + std::to_string(i) + " is not set");
}

void MapRoomController::describe(engine::ClassBuilder<MapRoomController>& c) {
  using M = MapRoomController;
  c.field("Map_RoomObj", &M::Map_RoomObj)
      .field("RoomPostions", &M::RoomPostions)
      .field("ImageMapPointerObj", &M::ImageMapPointerObj)
      .field("moveWide", &M::moveWide)
      .field("moveSpeed", &M::moveSpeed)
      .field("NowRoomNum", &M::NowRoomNum)
      .field("MapOnOff", &M::MapOnOff)
      .field("ImageMap", &M::ImageMap)
      .field("MapXs", &M::MapXs)
      .field("SystemNextRoomOKs", &M::SystemNextRoomOKs)
      .field("MapOKnum", &M::MapOKnum)
      .field("GameControllerObj", &M::GameControllerObj)
      .field("GradationControllerObj", &M::GradationControllerObj)
      .method("OnClickButton_MapON", &M::OnClickButton_MapON)
      .method("OnClickButton_MapOFF", &M::OnClickButton_MapOFF);
}

}  // namespace game
