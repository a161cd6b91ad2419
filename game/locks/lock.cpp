/*
 * Gives locks their common behaviour: finding the controllers by tag, comparing the selected item
 * with the key, consuming items and saving an opening. BoxLock adds a per-frame pass that copies
 * the zoom target's view flag and the contained item's taken state, then decides from them which
 * collider takes taps. startBoxLock has to run first, since the view mirror reads the zoom_ it
 * finds and does nothing without it.
 */
#include "game/locks/lock.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/flow/progress_store.h"
#include "game/locks/lock_peers.h"
#include "game/navigation/item_zoom.h"
#include "game/ui/music_disc.h"

namespace game {

void Lock::findControllers() {
  GetItemControllerObj = scene().findWithTag("GetItemController");
  MusicControllerObj = scene().findWithTag("MusicController");
}

void lock::playCue(const engine::ObjectRef& musicController, Cue which) {
  MusicDisc* disc = musicController ? musicController->getComponent<MusicDisc>() : nullptr;
  if (!disc) return;
  switch (which) {
    case Cue::Accepted: disc->MusicOn_SE01(); break;
    case Cue::Stage: disc->MusicOn_SE02(); break;
    case Cue::Refused: disc->MusicOn_SE03(); break;
  }
}

void Lock::cue(lock::Cue which) const { lock::playCue(MusicControllerObj, which); }

bool Lock::keySelected(const engine::ObjectRef& key) const {
  // Compared by name, not by object, so another item of the same name fits too.
  return key && peers::selectedItemName(GetItemControllerObj) == key->name();
}

bool Lock::held(const engine::ObjectRef& item) const { return peers::holds(GetItemControllerObj, item); }

void Lock::consume(const engine::ObjectRef& item) const { peers::consume(GetItemControllerObj, item); }

// The object's name is the saved identity, so locks saved under one key need distinct names.
void Lock::saveOpening(std::string_view key) const { progress::appendName(engine().prefs(), key, object().name()); }

const engine::ObjectRef& BoxLock::containedItem() const {
  // One shared empty reference that outlives the call, so returning by reference is valid for
  // locks without an item.
  static const engine::ObjectRef none;
  return none;
}

void BoxLock::restoreOpened() {
  Lock::restoreOpened();
  // Looked up here because zoom_ is empty before startBoxLock has run. Only the stored close-up
  // changes; unlike Seikai_Zoom, no zoom is started.
  Item_Zoom* zoom = getComponent<Item_Zoom>();
  if (!zoom) return;
  zoom->cameraPosZoom = cameraPosZoom_afterSeikai;
  zoom->cameraRoteZoom = cameraRoteZoom_afterSeikai;
}

// "Off" first, so the zoom target takes the call while already in its close-up.
void BoxLock::Seikai_Zoom() {
  Item_Zoom* zoom = getComponent<Item_Zoom>();
  if (!zoom) return;
  zoom->MyZoomOnOff = zoom::kOff;
  zoom->cameraPosZoom = cameraPosZoom_afterSeikai;
  zoom->cameraRoteZoom = cameraRoteZoom_afterSeikai;
  zoom->OnClick_Zoom();
}

void BoxLock::Hozon_Open_box() { saveOpening(progress::kOpenBox); }

void BoxLock::startBoxLock() {
  findControllers();
  zoom_ = getComponent<Item_Zoom>();
  peers::setCollider(object(), true);
  peers::setCollider(containedItem(), false);
}

void BoxLock::commonFrame(TapTargets form) {
  mirrorView();
  mirrorTaken();
  routeTaps(form);
}

void BoxLock::mirrorView() {
  const Item_Zoom* zoom = zoom_.get();
  if (!zoom) return;
  // Acts only on a change, so arm is called once per entry or exit.
  if (ZoomOnOff == lock::kViewOff && zoom->MyZoomOnOff == zoom::kOn) {
    ZoomOnOff = lock::kViewOn;
    peers::arm(containedItem(), true);
  } else if (ZoomOnOff == lock::kViewOn && zoom->MyZoomOnOff == zoom::kOff) {
    ZoomOnOff = lock::kViewOff;
    peers::arm(containedItem(), false);
  }
}

void BoxLock::mirrorTaken() {
  if (containedItem()) itemGetZumi = peers::taken(containedItem());
}

// In the close-up a tap reaches the box, or the item once the box stands open.
void BoxLock::routeTaps(TapTargets form) {
  const engine::ObjectRef& item = containedItem();
  auto route = [&](bool toLock) {
    peers::setCollider(object(), toLock);
    if (item) peers::setCollider(item, !toLock);
  };
  if (ZoomOnOff == lock::kViewOff) {
    route(true);
    return;
  }
  if (ZoomOnOff != lock::kViewOn) return;
  // Taken is tested before open, so an open box whose item is gone takes the taps itself again.
  // The item gets them only while itemGetZumi is 0 and the code is kOpen; before that, the Panel
  // form leaves the colliders as they are.
  if (itemGetZumi == 1) route(true);  // NOLINT(bugprone-branch-clone): the tests' order is the rule
  else if (itemGetZumi != 0) return;
  else if (gimmick == lock::kOpen) route(false);
  else if (form == TapTargets::Common) route(true);
}

void BoxLock::refuse() {
  // Overwrites whatever code is there, so a caller must first make sure it is kClosed.
  cue(lock::Cue::Refused);
  gimmick = lock::kRattle;
}

void BoxLock::consumeExtraItems(const std::vector<engine::ObjectRef>& items) const {
  for (const engine::ObjectRef& item : items) {
    if (!item) continue;
    if (held(item)) consume(item);
    else item->setActive(false);
  }
}

bool BoxLock::clearExtraItems(const std::vector<engine::ObjectRef>& items, int& check) const {
  if (check != 0 || !opened() || items.empty()) return false;
  for (const engine::ObjectRef& item : items)
    if (item) item->setActive(false);
  check = 1;
  return true;
}

// An unset hint imposes no condition.
bool BoxLock::hintHeld(const engine::ObjectRef& hint) const { return !hint || held(hint); }

}  // namespace game
