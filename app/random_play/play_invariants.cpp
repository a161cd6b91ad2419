/*
 * Compares the live scene with the preference store and returns the first rule that does not hold,
 * or nullopt when none is found broken. checkInvariants() looks at the inventory first, then the
 * camera, then the saved opened locks, and a failure ends the search. A failure pairs a sentence
 * for a person with a scenario script line that expects an acceptable value. A scene without the
 * inventory or camera component skips that check. Scene and store are taken by const reference,
 * and what is compared is read afresh on each call.
 */
#include "app/random_play/play_invariants.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/headless/scenario_session.h"
#include "engine/headless/scenario_values.h"
#include "game/flow/progress_store.h"
#include "game/inventory/get_item_controller.h"
#include "game/locks/lock.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/room_id.h"

namespace randomplay {

namespace {

using engine::headless::quoted;
namespace progress = game::progress;

constexpr std::string_view kCameraTag = "MainCameraController";
// The trailing space is needed: a field name and its value are appended straight to it.
constexpr std::string_view kCameraField = "expect field MainCameraController MainCameraController ";

template <class T>
T* firstComponent(const engine::Scene& scene, std::string_view tag) {
  const engine::Object* holder = scene.findWithTag(tag);
  return holder ? holder->getComponent<T>() : nullptr;
}

// Keeps the inventory's order and its repeats, because checkInventory() compares the encoded order
// and counts duplicates. References that test false are skipped, as they have no object to name.
std::vector<std::string> heldNames(const game::GetItemController& inventory) {
  std::vector<std::string> names;
  for (const engine::ObjectRef& item : inventory.GetItemList)
    if (item) names.push_back(item->name());
  return names;
}

std::optional<BrokenInvariant> checkInventory(const game::GetItemController& inventory,
                                              const engine::PreferenceStore& store) {
  const std::vector<std::string> held = heldNames(inventory);
  const std::string heldList = progress::encodeList(held);
  const std::string saved = store.getString(progress::kGetItem);
  const std::string expectHeld = "expect store " + std::string(progress::kGetItem) + " ";
  // Compared in encoded form, so the same items in another order also count as a difference.
  if (saved != heldList)
    return BrokenInvariant{"the held-item list " + quoted(saved) + " is not the inventory " + quoted(heldList),
                           expectHeld + quoted(heldList)};
  // A linear search instead of a set keeps the order of first appearance, which the expected line
  // needs. Held items A, B, A give once = A, B, and sizes 2 and 3 reveal the repeat.
  std::vector<std::string> once;
  for (const std::string& name : held)
    if (std::find(once.begin(), once.end(), name) == once.end()) once.push_back(name);
  if (once.size() != held.size())
    return BrokenInvariant{"an item is held twice: " + quoted(heldList),
                           expectHeld + quoted(progress::encodeList(once))};
  const std::vector<std::string> consumed = progress::decodeList(store.getString(progress::kDeleteItem));
  std::vector<std::string> fresh;
  for (const std::string& name : held)
    if (std::find(consumed.begin(), consumed.end(), name) == consumed.end()) fresh.push_back(name);
  if (fresh.size() != held.size())
    return BrokenInvariant{"a consumed item is held again: " + quoted(heldList),
                           expectHeld + quoted(progress::encodeList(fresh))};
  return std::nullopt;
}

std::optional<BrokenInvariant> checkCamera(const game::MainCameraController& camera,
                                           const engine::PreferenceStore& store, CheckMoment moment) {
  const int rooms = static_cast<int>(camera.RoomObjs.size());
  // With no rooms every number fails, since even 0 >= 0.
  if (camera.roomNum < 0 || camera.roomNum >= rooms)
    return BrokenInvariant{"the camera's room " + std::to_string(camera.roomNum) + " is not one of the " +
                               std::to_string(rooms) + " rooms",
                           std::string(kCameraField) + "roomNum 0"};
  const game::Room_ID* room = camera.currentRoom();
  // A missing room counts as having no viewpoints, so any cameraPosNum is reported and the null
  // pointer is not followed.
  const int viewpoints = room ? room->viewpointCount() : 0;
  if (camera.cameraPosNum < 0 || camera.cameraPosNum >= viewpoints)
    return BrokenInvariant{"the camera's viewpoint " + std::to_string(camera.cameraPosNum) + " is not one of the " +
                               std::to_string(viewpoints) + " of room " + std::to_string(camera.roomNum),
                           std::string(kCameraField) + "cameraPosNum 0"};
  // The range checks above hold at any moment. The saved position is compared only once frames
  // have followed the last input and the camera is at rest; until then the two may differ without
  // a fault.
  if (!moment.settled || !camera.atRest()) return std::nullopt;
  const int savedRoom = store.getInt(progress::kNowRoomNum);
  const int savedView = store.getInt(progress::kNowCameraPosNum);
  if (savedRoom == camera.roomNum && savedView == camera.cameraPosNum) return std::nullopt;
  // One script line can name one key, so the room goes first when both differ. With the camera at
  // room 3, viewpoint 1, a saved 2 and 0 yields an expected room of 3, while a saved 3 and 0
  // yields an expected viewpoint of 1.
  const bool roomDiffers = savedRoom != camera.roomNum;
  const std::string_view key = roomDiffers ? progress::kNowRoomNum : progress::kNowCameraPosNum;
  return BrokenInvariant{
      "the camera rests at room " + std::to_string(camera.roomNum) + ", viewpoint " +
          std::to_string(camera.cameraPosNum) + ", but the saved ones are " + std::to_string(savedRoom) + " and " +
          std::to_string(savedView),
      "expect store " + std::string(key) + " " + std::to_string(roomDiffers ? camera.roomNum : camera.cameraPosNum)};
}

// Every lock named in a saved opened list reads as open.
std::optional<BrokenInvariant> checkOpenedLocks(const engine::Scene& scene, const engine::PreferenceStore& store) {
  for (const auto& [tag, key] : {std::pair{"Door", progress::kOpenDoor}, std::pair{"Box", progress::kOpenBox}}) {
    const std::vector<std::string> names = progress::decodeList(store.getString(key));
    const std::set<std::string> opened(names.begin(), names.end());
    for (const engine::Object* object : scene.findAllWithTag(tag)) {
      // The check runs one way: a lock that is open but not in the saved list is passed over.
      if (!opened.contains(object->name())) continue;
      const game::Lock* lock = object->getComponent<game::Lock>();
      if (!lock || lock->opened()) continue;
      const std::string path = engine::headless::scenarioPath(*object);
      return BrokenInvariant{
          path + " is saved as opened in " + std::string(key) + " but its OpenZumi is " + quoted(lock->OpenZumi),
          "expect field " + path + " " + lock->classInfo().name + " OpenZumi done"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<BrokenInvariant> checkInvariants(const engine::Scene& scene, const engine::PreferenceStore& store,
                                               CheckMoment moment) {
  // Before its first frames the scene may not have taken over the stored values yet, so a
  // comparison would report differences that are about to vanish.
  if (!moment.started) return std::nullopt;
  if (const auto* inventory = firstComponent<game::GetItemController>(scene, game::inventory::kTag))
    if (auto broken = checkInventory(*inventory, store)) return broken;
  if (const auto* camera = firstComponent<game::MainCameraController>(scene, kCameraTag))
    if (auto broken = checkCamera(*camera, store, moment)) return broken;
  return checkOpenedLocks(scene, store);
}

}  // namespace randomplay
