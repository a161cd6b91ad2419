/*
 * Runs each box as a pair: a lock that decides when to open or close, and an animator that finds
 * it on the same object and moves the lid. They work together through gimmick: the lock requests a
 * motion, and the animator steps the lid and writes back the state it reaches. The key and panel
 * boxes first pass through kUnlocked, while the key walks in or a pause runs; the tap box goes
 * straight to kOpening. OpenZumi marks the first opening, after which taps only close and reopen.
 */
#include "game/locks/boxes.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/lock_peers.h"

namespace game {

namespace {

// The fields every box lock declares first, after its own leading ones.
template <class D>
void describeAfterOpening(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, cameraPosZoom_afterSeikai);
  ZEPH_FIELD(c, cameraRoteZoom_afterSeikai);
}

template <class D>
void describeBoxMethods(engine::ClassBuilder<D>& c) {
  ZEPH_METHOD(c, OnClick_Box);
  ZEPH_METHOD(c, Seikai_Zoom);
  ZEPH_METHOD(c, Hozon_Open_box);
}

template <class D>
void describeRattle(engine::ClassBuilder<D>& c) {
  ZEPH_METHOD(c, Box_Gacha);
  ZEPH_METHOD(c, Box_Gacha2);
}

}  // namespace

// Key box

void tBox_Key_Open::OnClick_Box() {
  if (!inView()) return;
  // Only the first opening needs the key; once opened, a closed box skips this branch and reopens
  // without it.
  if (!opened() && gimmick == lock::kClosed) {
    if (!keySelected(OpenOK_Key)) {
      refuse();
      return;
    }
    gimmick = lock::kUnlocked;
    OpenZumi = lock::kDone;
    // A reusable key stays in the inventory, so only the other two kinds are consumed.
    if (OpenItem_after != lock::kKeyReused) OK_Item_Syoukyo();
    Hozon_Open_box();
    cue(lock::Cue::Accepted);
    return;
  }
  // Taps during a motion match neither state below and are ignored. Closing also waits for
  // itemGetZumi to be 1, so the lid does not shut while that flag is still 0.
  if (!opened() || !reclosable()) return;
  if (gimmick == lock::kClosed) gimmick = lock::kOpening;
  else if (gimmick == lock::kOpen && itemGetZumi == 1) gimmick = lock::kClosing;
}

void tBox_Key_Open::OK_Item_Syoukyo() { consume(OpenOK_Key); }

void tBox_Key_Open::describe(engine::ClassBuilder<tBox_Key_Open>& c) {
  ZEPH_FIELD(c, OpenOK_Key);
  ZEPH_FIELD(c, GetItem_inBox_Obj);
  describeAfterOpening(c);
  ZEPH_FIELD(c, OpenItem_after);
  ZEPH_FIELD(c, After_Gimmick);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, itemGetZumi);
  ZEPH_FIELD(c, OpenZumi);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  describeBoxMethods(c);
  ZEPH_METHOD(c, OK_Item_Syoukyo);
}

// Tap box: its opening tap also serves every reopening, each with the glide.

void tBox_Not_Open::OnClick_Box() {
  if (!inView()) return;
  if (gimmick == lock::kClosed) {
    gimmick = lock::kOpening;
    Seikai_Zoom();
    // A reopening ends here with just the lid motion and the glide; the rest belongs to the first
    // opening.
    if (opened()) return;
    Hozon_Open_box();
    cue(lock::Cue::Accepted);
    OpenZumi = lock::kDone;
    return;
  }
  // A box that is not reclosable stays at kOpen, so the branch above serves it only once.
  if (gimmick == lock::kOpen && itemGetZumi == 1 && reclosable()) gimmick = lock::kClosing;
}

void tBox_Not_Open::describe(engine::ClassBuilder<tBox_Not_Open>& c) {
  ZEPH_FIELD(c, GetItem_inBox_Obj);
  describeAfterOpening(c);
  ZEPH_FIELD(c, After_Gimmick);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, OpenZumi);
  ZEPH_FIELD(c, itemGetZumi);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  describeBoxMethods(c);
}

// Panel box

void tBox_Pass_Open::update() {
  // Opening is tested every frame rather than on a tap, so a solved panel opens the box as soon as
  // the other conditions hold.
  if (clearExtraItems(Plus_Kesu_Items, Plus_Kesu_Items_Check)) OK_Plus_Items_Syoukyo();
  commonFrame(TapTargets::Panel);
  updateExtraItemsHeld();
  openWhenSolved();
}

// Sets a one-way flag: once all the extra items have been held together it stays kOK, even after
// they are consumed. An empty list passes at once.
void tBox_Pass_Open::updateExtraItemsHeld() {
  if (Plus_Kesu_GetZumi != lock::kNO) return;
  for (const engine::ObjectRef& item : Plus_Kesu_Items)
    if (!held(item)) return;
  Plus_Kesu_GetZumi = lock::kOK;
}

void tBox_Pass_Open::openWhenSolved() {
  // Leaving kClosed and setting OpenZumi below make this a one-time step, although it is called
  // every frame.
  if (!inView() || opened() || gimmick != lock::kClosed || itemGetZumi != 0) return;
  if (seikaiZumi != 1 || !hintHeld(OpenOK_Hint)) return;
  gimmick = lock::kUnlocked;
  OpenZumi = lock::kDone;
  OK_Hint_Syoukyo();
  if (!Plus_Kesu_Items.empty()) OK_Plus_Items_Syoukyo();
  Hozon_Open_box();
  cue(lock::Cue::Stage);
}

// Two independent tests: a tap while locked rattles at any code.
void tBox_Pass_Open::OnClick_Box() {
  if (inView() && !opened()) refuse();
  if (!reclosable() || !inView() || !opened()) return;
  // Unlike the key and tap boxes, closing here does not depend on itemGetZumi.
  if (gimmick == lock::kOpen) gimmick = lock::kClosing;
  else if (gimmick == lock::kClosed) gimmick = lock::kOpening;
}

void tBox_Pass_Open::OK_Hint_Syoukyo() { consume(OpenOK_Hint); }

void tBox_Pass_Open::OK_Plus_Items_Syoukyo() { consumeExtraItems(Plus_Kesu_Items); }

void tBox_Pass_Open::describe(engine::ClassBuilder<tBox_Pass_Open>& c) {
  ZEPH_FIELD(c, GetItem_inBox_Obj);
  ZEPH_FIELD(c, Plus_Kesu_Items);
  ZEPH_FIELD(c, OpenOK_Hint);
  describeAfterOpening(c);
  ZEPH_FIELD(c, After_Gimmick);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, OpenZumi);
  ZEPH_FIELD(c, seikaiZumi);
  ZEPH_FIELD(c, itemGetZumi);
  ZEPH_FIELD(c, Plus_Kesu_Items_Check);
  ZEPH_FIELD(c, Plus_Kesu_GetZumi);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  describeBoxMethods(c);
  ZEPH_METHOD(c, OK_Hint_Syoukyo);
  ZEPH_METHOD(c, OK_Plus_Items_Syoukyo);
}

// The lid

template <class D>
void LidAnimator::describeLid(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, tBoxMove_Obj_Pos_ex);
  ZEPH_FIELD(c, tBoxMove_Obj_Rota_ex);
  ZEPH_FIELD(c, BM_Pspeed);
  ZEPH_FIELD(c, BM_Rspeed);
  ZEPH_FIELD(c, tBoxMove_Obj_Pos);
  ZEPH_FIELD(c, tBoxMove_Obj_Rota);
}

// Joins the lid's rest pose, held in the two _ex fields, with its open pose and speeds. It is
// built anew on each call, so changed field values apply from the next call.
animate::MovingPart LidAnimator::lid() {
  const waypoint::Pose open{tBoxMove_Obj_Pos, tBoxMove_Obj_Rota};
  const waypoint::Speeds speeds{BM_Pspeed, BM_Rspeed};
  return {tBoxMove_Obj, tBoxMove_Obj_Pos_ex, tBoxMove_Obj_Rota_ex, open, speeds, waypoint::Test::Near};
}

void LidAnimator::start() {
  // Looked up by the shared base type, so the same lid code serves all three boxes.
  box_ = getComponent<ContainerBox>();
  // The rest pose has to be captured before the lid first moves, since closing and the rattle both
  // return to it.
  lid().captureRest();
}

void LidAnimator::restoreOpenLid(ContainerBox& lock) { lid().restoreOpen(lock, lock.staysOpen()); }

void LidAnimator::moveLid(ContainerBox& lock) {
  const animate::MovingPart part = lid();
  // The lid moves before arrival is tested, so gimmick changes in the same frame that the lid
  // comes near its goal.
  part.step(lock.gimmick, frameTime());
  lock.gimmick = part.arrive(lock.gimmick);
}

void LidAnimator::rattle(ContainerBox& lock) {
  if (animate::rattleRequested(lock)) Box_Gacha();
}

// Box_Gacha2 is passed by name, so renaming it means changing this string as well as its
// registration in describeRattle.
void LidAnimator::Box_Gacha() { animate::rattleUp(*this, tBoxMove_Obj, tBoxMove_Obj_Pos_ex, "Box_Gacha2"); }

void LidAnimator::Box_Gacha2() {
  // Ends the rattle by putting back the rest position; the rotation is left alone.
  if (tBoxMove_Obj) tBoxMove_Obj->setLocalPosition(tBoxMove_Obj_Pos_ex);
}

void LidAnimator::checkSceneData(std::vector<std::string>& problems) const {
  animate::requireObject(problems, tBoxMove_Obj, "tBoxMove_Obj");
}

// Key box animator: the key walks into the lock, then the lid opens.

void Gimmick_tBoxKey::start() {
  // The base start must run too, as it finds the box and captures the lid's rest pose.
  LidAnimator::start();
  lock_ = getComponent<tBox_Key_Open>();
  // Without a key box on the object there is no key to pass, and update then does nothing.
  startKey(scene(), lock_ ? &lock_->OpenOK_Key : nullptr);
}

void Gimmick_tBoxKey::update() {
  tBox_Key_Open* lock = lock_.get();
  if (!lock) return;
  restoreOpenLid(*lock);
  if (lock->OpenItem_after == lock::kKeyStays) showInLock(*lock, object());
  // The key is handled before the lid, so a lid released by the key's arrival can start moving in
  // the same frame.
  unlockSequence(*lock);
  moveLid(*lock);
  rattle(*lock);
}

// The key's fate once it is in: it stays, vanishes, or hides to be used again.
void Gimmick_tBoxKey::unlockSequence(tBox_Key_Open& lock) {
  // Nothing below runs until the key walk reports that it is complete.
  if (!walkIn(lock, object(), waypoint::Test::Near, frameTime(), &lock)) return;
  // A vanishing key has its whole object switched off, while a reusable one only has its form
  // hidden. A key that stays matches neither branch and remains visible in the lock.
  if (lock.OpenItem_after == lock::kKeyVanishes) OpenOK_Key->setActive(false);
  else if (lock.OpenItem_after == lock::kKeyReused) peers::showForm(OpenOK_Key, false);
}

void Gimmick_tBoxKey::checkSceneData(std::vector<std::string>& problems) const {
  LidAnimator::checkSceneData(problems);
  // The lock is looked up again because this check cannot count on start having filled lock_.
  const tBox_Key_Open* lock = getComponent<tBox_Key_Open>();
  checkKey(problems, lock ? &lock->OpenOK_Key : nullptr);
}

void Gimmick_tBoxKey::describe(engine::ClassBuilder<Gimmick_tBoxKey>& c) {
  ZEPH_FIELD(c, tBoxMove_Obj);
  ZEPH_FIELD(c, OKnum);
  ZEPH_FIELD(c, OK_Pspeed);
  ZEPH_FIELD(c, OK_Rspeed);
  ZEPH_FIELD(c, OpenOK_Key_Pos);
  ZEPH_FIELD(c, OpenOK_Key_Rota);
  describeLid(c);
  ZEPH_FIELD(c, OpenOK_Key);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, MusicControllerObj);
  describeRattle(c);
}

// Tap box animator: no unlock sequence, no key, no rattle.

void Gimmick_tBoxNot::update() {
  ContainerBox* lock = box();
  if (!lock) return;
  restoreOpenLid(*lock);
  moveLid(*lock);
}

void Gimmick_tBoxNot::describe(engine::ClassBuilder<Gimmick_tBoxNot>& c) {
  ZEPH_FIELD(c, tBoxMove_Obj);
  describeLid(c);
}

// Panel box animator: a pause of a second before the glide and the lid.

void Gimmick_tBoxPass::update() {
  ContainerBox* lock = box();
  if (!lock) return;
  restoreOpenLid(*lock);
  // open_anime and timer2 carry the pause from frame to frame. This runs ahead of moveLid so that
  // the lid can start in the frame the pause ends.
  animate::pauseThenOpen(*lock, open_anime, timer2, frameTime(), lock);
  moveLid(*lock);
  rattle(*lock);
}

void Gimmick_tBoxPass::describe(engine::ClassBuilder<Gimmick_tBoxPass>& c) {
  ZEPH_FIELD(c, tBoxMove_Obj);
  describeLid(c);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, timer2);
  describeRattle(c);
}

}  // namespace game
