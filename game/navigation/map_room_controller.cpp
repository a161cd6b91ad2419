/*
 * Opens and closes the map panel on button taps and keeps it up to date while it is open. Opening
 * copies the room number from the game controller once and puts the pointer on that room's marker,
 * so a later room change shows only when the map is opened again. While MapOnOff is on, each
 * update pulses the pointer and picks the map picture afresh from the state of the mechanisms.
 */
#include "game/navigation/map_room_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/flow/game_controller.h"
#include "game/locks/awaited_mechanism.h"
#include "game/ui/gradation_controller.h"

namespace game {

namespace {

constexpr std::string_view kFlashOn = "On";

// Gives null both for an empty reference and for an object without the component, so callers need
// only one test.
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
  // The sine swings the scale around 1: with moveWide 0.2 it runs from 0.8 to 1.2. moveSpeed is an
  // angular rate, so 8 gives a full pulse about every 0.79 seconds.
  const float s = 1.0f + moveWide * static_cast<float>(std::sin(t * moveSpeed));
  ImageMapPointerObj->setLocalScale({s, s, 1.0f});
}

// The highest completed mechanism decides, whether or not the earlier ones are.
void MapRoomController::showStage() {
  MapOKnum = 0;
  // With three mechanisms of which the first and third are done, MapOKnum ends at 3 and MapXs[3]
  // is shown. With none done it stays 0, which is why there must be one more picture than
  // mechanisms.
  for (std::size_t i = 0; i < SystemNextRoomOKs.size(); ++i)
    if (mechanismDone(SystemNextRoomOKs[i])) MapOKnum = static_cast<int>(i) + 1;
  if (ImageMap && static_cast<std::size_t>(MapOKnum) < MapXs.size())
    ImageMap->picture = MapXs[static_cast<std::size_t>(MapOKnum)];
}

void MapRoomController::OnClickButton_MapON() {
  if (Map_RoomObj) Map_RoomObj->setActive(true);
  MapOnOff = roommap::kOn;
  // Must come before placePointer(), which reads NowRoomNum. Without a game controller the earlier
  // number is kept.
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
  // Local positions are copied, so the pointer lands on the marker only if both have parents with
  // the same frame.
  if (marker) ImageMapPointerObj->setLocalPosition(marker->localPosition());
}

void MapRoomController::flash() const {
  if (!GradationControllerObj) return;
  if (auto* gradation = GradationControllerObj->getComponent<GradationController>())
    gradation->GradationOnOff = kFlashOn;
}

void MapRoomController::checkSceneData(std::vector<std::string>& problems) const {
  if (MapXs.size() != SystemNextRoomOKs.size() + 1)
    problems.push_back("MapXs has " + std::to_string(MapXs.size()) + " pictures but needs " +
                       std::to_string(SystemNextRoomOKs.size() + 1) + ", one more than SystemNextRoomOKs");
  checkItemMechanisms(SystemNextRoomOKs, "SystemNextRoomOKs", problems);
  const GameController* game = gameOf(GameControllerObj);
  // Without the game controller the number of rooms is unknown, so checking ends here, before the
  // markers.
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
  ZEPH_FIELD(c, Map_RoomObj);
  ZEPH_FIELD(c, RoomPostions);
  ZEPH_FIELD(c, ImageMapPointerObj);
  ZEPH_FIELD(c, moveWide);
  ZEPH_FIELD(c, moveSpeed);
  ZEPH_FIELD(c, NowRoomNum);
  ZEPH_FIELD(c, MapOnOff);
  ZEPH_FIELD(c, ImageMap);
  ZEPH_FIELD(c, MapXs);
  ZEPH_FIELD(c, SystemNextRoomOKs);
  ZEPH_FIELD(c, MapOKnum);
  ZEPH_FIELD(c, GameControllerObj);
  ZEPH_FIELD(c, GradationControllerObj);
  ZEPH_METHOD(c, OnClickButton_MapON);
  ZEPH_METHOD(c, OnClickButton_MapOFF);
}

}  // namespace game
