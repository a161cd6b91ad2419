#include "game/locks/other_mechanisms.h"

#include "game/locks/awaited_mechanism.h"

#include "engine/core/object.h"
#include "game/locks/item_mechanisms.h"

namespace game {

using lock::member;

namespace {

template <class D>
void describeLockTail(engine::ClassBuilder<D>& c) {
  c.field("cameraPosZoom_afterSeikai", member<D>(&BoxLock::cameraPosZoom_afterSeikai))
      .field("cameraRoteZoom_afterSeikai", member<D>(&BoxLock::cameraRoteZoom_afterSeikai))
      .field("gimmick", member<D>(&Lock::gimmick))
      .field("ZoomOnOff", member<D>(&BoxLock::ZoomOnOff))
      .field("itemGetZumi", member<D>(&BoxLock::itemGetZumi))
      .field("OpenZumi", member<D>(&Lock::OpenZumi));
}

template <class D>
void describeControllersAndMethods(engine::ClassBuilder<D>& c) {
  c.field("GetItemControllerObj", member<D>(&Lock::GetItemControllerObj))
      .field("MusicControllerObj", member<D>(&Lock::MusicControllerObj))
      .method("OnClick_Box", member<D>(&D::OnClick_Box))
      .method("Seikai_Zoom", member<D>(&BoxLock::Seikai_Zoom))
      .method("Hozon_Open_box", member<D>(&BoxLock::Hozon_Open_box));
}

}  // namespace

void System_Not_Open::OnClick_Box() {
  if (!inView() || opened() || gimmick != lock::kClosed) return;
  Hozon_Open_box();
  cue(lock::Cue::Accepted);
  gimmick = lock::kOpening;
}

void System_Not_Open::describe(engine::ClassBuilder<System_Not_Open>& c) {
  c.field("NewGet_Item", member<System_Not_Open>(&OpeningMechanism::NewGet_Item));
  describeLockTail(c);
  describeControllersAndMethods(c);
}

void SelfOpeningMechanism::OnClick_Box() {
  if (inView() && !opened() && gimmick == lock::kClosed) refuse();
}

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
  using M = System_Others_Open;
  c.field("System_Item_OpenChecks", &M::System_Item_OpenChecks)
      .field("NewGet_Item", member<M>(&OpeningMechanism::NewGet_Item));
  describeLockTail(c);
  describeControllersAndMethods(c);
}

void System_Pass_Open::update() {
  commonFrame();
  if (!inView() || opened() || gimmick != lock::kClosed || itemGetZumi != 0) return;
  if (seikaiZumi != 1 || !hintHeld(OpenOK_Hint)) return;
  unlock();
  OK_Hint_Syoukyo();
  Hozon_Open_box();
  cue(lock::Cue::Stage);
}

void System_Pass_Open::OK_Hint_Syoukyo() { consume(OpenOK_Hint); }

void System_Pass_Open::describe(engine::ClassBuilder<System_Pass_Open>& c) {
  using M = System_Pass_Open;
  c.field("NewGet_Item", member<M>(&OpeningMechanism::NewGet_Item)).field("OpenOK_Hint", &M::OpenOK_Hint);
  describeLockTail(c);
  c.field("seikaiZumi", &M::seikaiZumi);
  describeControllersAndMethods(c);
  c.method("OK_Hint_Syoukyo", &M::OK_Hint_Syoukyo);
}

// The tap mechanism's restore runs every frame once its open flag reads "done".
void Gimmick_SystemNot::update() {
  OpeningMechanism* lock = mechanism();
  if (!lock) return;
  if (lock->opened()) restoreFinished(*lock);
  hideContainedItem(*lock);
  walkParts(*lock);
  if (lock->gimmick == lock::kOpen && newItem_anime == 0) revealContainedItem();
}

void Gimmick_SystemNot::describe(engine::ClassBuilder<Gimmick_SystemNot>& c) {
  using lock::member;
  using P = PartsAnimator;
  using A = Gimmick_SystemNot;
  c.field("SystemMove_Obj", member<A>(&P::SystemMove_Obj)).field("SystemMove_Obj2", member<A>(&P::SystemMove_Obj2));
  describeParts(c);
  describeContainedItem(c);
  c.field("NewGet_Item", member<A>(&P::NewGet_Item))
      .field("newItem_anime", member<A>(&P::newItem_anime))
      .field("MusicControllerObj", member<A>(&P::MusicControllerObj));
}

void PausedPartsAnimator::update() {
  OpeningMechanism* lock = mechanism();
  if (!lock) return;
  if (lock->opened() && lock->gimmick == lock::kClosed) restoreFinished(*lock);
  hideContainedItem(*lock);
  animate::pauseThenOpen(*lock, open_anime, timer2, frameTime(), lock);
  walkParts(*lock);
  if (lock->gimmick == lock::kOpen && newItem_anime == 0) revealContainedItem();
  rattle(*lock);
}

}  // namespace game
