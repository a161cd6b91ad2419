/*
 * Walks a mechanism's moving parts and its contained item over their waypoints, steered by the
 * lock's gimmick state. An animator's update calls the steps each frame: the item is hidden while
 * the lock is closed, the parts walk while it is opening, and the item comes out once it is open.
 * SMnum and NInum carry the progress between frames, and newItem_anime marks the item's walk as
 * over. start must run first, because it finds the mechanism and the item.
 */
#include "game/locks/mechanism_parts.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/lock_peers.h"

namespace game {

namespace {

void placePart(const engine::ObjectRef& part, const waypoint::Path& path, std::string_view kesu) {
  if (!part) return;
  // Any text other than the two known ones leaves the part as it is.
  if (kesu == parts::kStay) waypoint::placeAtEnd(*part, path);
  else if (kesu == parts::kSwitchOff) part->setActive(false);
}

void switchOffAtEnd(const engine::ObjectRef& part, std::string_view kesu) {
  if (part && kesu == parts::kSwitchOff) part->setActive(false);
}

}  // namespace

void PartsAnimator::start() {
  mechanism_ = getComponent<OpeningMechanism>();
  // The mechanism's item replaces the animator's own, which is kept only when the mechanism names
  // none.
  if (const OpeningMechanism* lock = mechanism(); lock && lock->NewGet_Item) NewGet_Item = lock->NewGet_Item;
  MusicControllerObj = scene().findWithTag("MusicController");
}

void PartsAnimator::restoreFinished(BoxLock& lock) {
  placePart(SystemMove_Obj, firstPath(), SystemMove_Obj_Kesu);
  placePart(SystemMove_Obj2, secondPath(), SystemMove_Obj2_Kesu);
  // An item already taken must not be put back in view.
  if (NewGet_Item && peers::taken(NewGet_Item) == 0) {
    animate::takeInto(NewGet_Item, object());
    waypoint::placeAtEnd(*NewGet_Item, itemPath());
  }
  // walkParts acts only on kOpening, so a restored mechanism does not play its opening again.
  lock.gimmick = lock::kOpen;
}

void PartsAnimator::hideContainedItem(const BoxLock& lock) {
  // Once hidden, the item fails the activeSelf test, so the steps below do not repeat every frame.
  // Both lock tests are needed, as gimmick can leave kClosed while opened() is still false.
  if (!NewGet_Item || !NewGet_Item->activeSelf() || lock.opened() || lock.gimmick != lock::kClosed) return;
  NewGet_Item->setActive(false);
  if (itemPath().has(NInum)) waypoint::snap(*NewGet_Item, itemPath().at(NInum));
  // The item now stands on waypoint 0, so its walk aims at 1. With a single waypoint the index is
  // left alone and the walk aims at that one.
  if (itemPath().size() > 1) NInum = 1;
}

void PartsWalk::stepParts(float dt, AtLast atLast) {
  const waypoint::Path first = firstPath();
  if (!SystemMove_Obj || !first.has(SMnum)) return;
  const waypoint::Speeds speeds{SM_Pspeed, SM_Rspeed};
  const waypoint::Pose target = first.at(SMnum);
  waypoint::step(*SystemMove_Obj, target, speeds, dt);
  // Where the second part's list is shorter, the part stands still while the first goes on.
  if (SystemMove_Obj2 && secondPath().has(SMnum)) waypoint::step(*SystemMove_Obj2, secondPath().at(SMnum), speeds, dt);
  if (!waypoint::nearArrived(*SystemMove_Obj, target)) return;
  // With three waypoints, Ends lets SMnum reach 3, which partsWalked reads as finished; Holds
  // keeps it at 2.
  if (atLast == AtLast::Ends || static_cast<std::size_t>(SMnum) + 1 < first.size()) ++SMnum;
}

void PartsWalk::checkParts(std::vector<std::string>& problems) const {
  animate::requireObject(problems, SystemMove_Obj, "SystemMove_Obj");
  animate::requireWalk(problems, SystemMove_Obj_Pos, SystemMove_Obj_Rota, "SystemMove_Obj");
  if (!SystemMove_Obj2) return;
  // The second part is read at the first one's index, so its lists are measured against the first
  // one's positions.
  animate::requireAsLong(problems, SystemMove_Obj2_Pos.size(), SystemMove_Obj_Pos.size(), "SystemMove_Obj2_Pos",
                         "SystemMove_Obj_Pos");
  animate::requireAsLong(problems, SystemMove_Obj2_Rota.size(), SystemMove_Obj_Pos.size(), "SystemMove_Obj2_Rota",
                         "SystemMove_Obj_Pos");
}

void PartsAnimator::walkParts(BoxLock& lock) {
  if (lock.gimmick != lock::kOpening || !SystemMove_Obj) return;
  stepParts(frameTime(), AtLast::Ends);
  // An empty path counts as walked at once, so the lock opens in its first opening frame.
  if (!partsWalked()) return;
  // Leaving kOpening makes the early return above take over, so the cue and the switching off
  // happen once.
  lock.gimmick = lock::kOpen;
  lock::playCue(MusicControllerObj, lock::Cue::Stage);
  switchOffAtEnd(SystemMove_Obj, SystemMove_Obj_Kesu);
  switchOffAtEnd(SystemMove_Obj2, SystemMove_Obj2_Kesu);
}

void PartsAnimator::revealContainedItem() {
  // Read again each frame, so an item taken in the middle of its walk is no longer moved or
  // switched on.
  if (!NewGet_Item || peers::taken(NewGet_Item) != 0) return;
  NewGet_Item->setActive(true);
  animate::takeInto(NewGet_Item, object());
  const waypoint::Speeds speeds{NI_Pspeed, NI_Rspeed};
  if (waypoint::walkAdvance(*NewGet_Item, itemPath(), NInum, speeds, waypoint::Test::Near, frameTime()))
    newItem_anime = 1;
}

void PartsAnimator::rattle(BoxLock& lock) {
  if (animate::rattleRequested(lock)) Box_Gacha();
}

// The rest of the first part is its current waypoint.
void PartsAnimator::Box_Gacha() {
  // A path is as long as its shorter list, so this also keeps the position index below in range.
  if (!firstPath().has(SMnum)) return;
  animate::rattleUp(*this, SystemMove_Obj, SystemMove_Obj_Pos[static_cast<std::size_t>(SMnum)], "Box_Gacha2");
}

void PartsAnimator::Box_Gacha2() {
  if (SystemMove_Obj && firstPath().has(SMnum))
    SystemMove_Obj->setLocalPosition(SystemMove_Obj_Pos[static_cast<std::size_t>(SMnum)]);
}

void PartsAnimator::checkSceneData(std::vector<std::string>& problems) const {
  checkParts(problems);
  // Looked up directly, because mechanism() is empty until start has run.
  const auto* lock = getComponent<OpeningMechanism>();
  if ((lock && lock->NewGet_Item) || NewGet_Item)
    animate::requireWalk(problems, NewGet_Item_Pos, NewGet_Item_Rota, "NewGet_Item");
}

}  // namespace game
