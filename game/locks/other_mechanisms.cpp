/*
 * Decides when the tap, awaiting and panel mechanisms open, and runs their animators frame by
 * frame. A mechanism moves gimmick on from kClosed once its condition holds; the animator on the
 * same object reads that value, walks the parts, sets kOpen and brings the item out. The tap
 * mechanism goes straight to kOpening, while the other two go to kUnlocked and pass through a
 * pause first.
 */
#include "game/locks/other_mechanisms.h"

#include "game/locks/awaited_mechanism.h"

#include "engine/core/object.h"
#include "game/locks/item_mechanisms.h"

namespace game {

template <class D>
void OpeningMechanism::describeLockTail(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, cameraPosZoom_afterSeikai);
  ZEPH_FIELD(c, cameraRoteZoom_afterSeikai);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, itemGetZumi);
  ZEPH_FIELD(c, OpenZumi);
}

// Kept apart from describeLockTail so that a class can put a field of its own between the two, as
// System_Pass_Open does with seikaiZumi.
template <class D>
void OpeningMechanism::describeControllersAndMethods(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, OnClick_Box);
  ZEPH_METHOD(c, Seikai_Zoom);
  ZEPH_METHOD(c, Hozon_Open_box);
}

void System_Not_Open::OnClick_Box() {
  // A second tap finds gimmick past kClosed, so saving and the cue happen once.
  if (!inView() || opened() || gimmick != lock::kClosed) return;
  Hozon_Open_box();
  cue(lock::Cue::Accepted);
  gimmick = lock::kOpening;
}

void System_Not_Open::describe(engine::ClassBuilder<System_Not_Open>& c) {
  ZEPH_FIELD(c, NewGet_Item);
  describeLockTail(c);
  describeControllersAndMethods(c);
}

void SelfOpeningMechanism::OnClick_Box() {
  if (inView() && !opened() && gimmick == lock::kClosed) refuse();
}

// Runs before Hozon_Open_box in both updates, so the save call already finds OpenZumi set. Leaving
// kClosed also stops those updates from opening again.
void SelfOpeningMechanism::unlock() {
  gimmick = lock::kUnlocked;
  OpenZumi = lock::kDone;
}

// Counted wherever the camera is; an empty list opens at once.
void System_Others_Open::update() {
  commonFrame();
  if (opened() || gimmick != lock::kClosed || itemGetZumi != 0 || !allFinished(System_Item_OpenChecks)) return;
  unlock();
  Hozon_Open_box();
  cue(lock::Cue::Stage);
}

void System_Others_Open::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanisms(System_Item_OpenChecks, "System_Item_OpenChecks", problems);
}

void System_Others_Open::describe(engine::ClassBuilder<System_Others_Open>& c) {
  ZEPH_FIELD(c, System_Item_OpenChecks);
  ZEPH_FIELD(c, NewGet_Item);
  describeLockTail(c);
  describeControllersAndMethods(c);
}

void System_Pass_Open::update() {
  commonFrame();
  if (!inView() || opened() || gimmick != lock::kClosed || itemGetZumi != 0) return;
  // Both conditions are tested every frame, so the panel may be solved before or after the hint is
  // picked up.
  if (seikaiZumi != 1 || !hintHeld(OpenOK_Hint)) return;
  unlock();
  // The hint leaves the inventory before the save call.
  OK_Hint_Syoukyo();
  Hozon_Open_box();
  cue(lock::Cue::Stage);
}

void System_Pass_Open::OK_Hint_Syoukyo() { consume(OpenOK_Hint); }

void System_Pass_Open::describe(engine::ClassBuilder<System_Pass_Open>& c) {
  ZEPH_FIELD(c, NewGet_Item);
  ZEPH_FIELD(c, OpenOK_Hint);
  describeLockTail(c);
  ZEPH_FIELD(c, seikaiZumi);
  describeControllersAndMethods(c);
  ZEPH_METHOD(c, OK_Hint_Syoukyo);
}

// The tap mechanism's restore runs every frame once its open flag reads "done".
void Gimmick_SystemNot::update() {
  OpeningMechanism* lock = mechanism();
  if (!lock) return;
  if (lock->opened()) restoreFinished(*lock);
  hideContainedItem(*lock);
  // This can set kOpen, in which case the line below starts the item's walk in the same frame.
  walkParts(*lock);
  if (lock->gimmick == lock::kOpen && newItem_anime == 0) revealContainedItem();
}

void Gimmick_SystemNot::describe(engine::ClassBuilder<Gimmick_SystemNot>& c) {
  ZEPH_FIELD(c, SystemMove_Obj);
  ZEPH_FIELD(c, SystemMove_Obj2);
  describeParts(c);
  describeContainedItem(c);
  ZEPH_FIELD(c, NewGet_Item);
  ZEPH_FIELD(c, newItem_anime);
  ZEPH_FIELD(c, MusicControllerObj);
}

void PausedPartsAnimator::update() {
  OpeningMechanism* lock = mechanism();
  if (!lock) return;
  // unlock sets the open flag during play too, but moves gimmick to kUnlocked, so the kClosed test
  // keeps a fresh opening from jumping to its end. It also limits the restore to one frame, as
  // restoreFinished sets kOpen.
  if (lock->opened() && lock->gimmick == lock::kClosed) restoreFinished(*lock);
  hideContainedItem(*lock);
  // Comes before walkParts, which does nothing until gimmick is kOpening.
  animate::pauseThenOpen(*lock, open_anime, timer2, frameTime(), lock);
  walkParts(*lock);
  if (lock->gimmick == lock::kOpen && newItem_anime == 0) revealContainedItem();
  rattle(*lock);
}

}  // namespace game
