#include "game/locks/boxes.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/lock_peers.h"

namespace game {

using lock::member;

namespace {

// The fields every box lock declares first, after its own leading ones.
template <class D>
void describeAfterOpening(engine::ClassBuilder<D>& c) {
  c.field("cameraPosZoom_afterSeikai", member<D>(&BoxLock::cameraPosZoom_afterSeikai))
      .field("cameraRoteZoom_afterSeikai", member<D>(&BoxLock::cameraRoteZoom_afterSeikai));
}

template <class D>
void describeBoxMethods(engine::ClassBuilder<D>& c) {
  c.method("OnClick_Box", &D::OnClick_Box)
      .method("Seikai_Zoom", member<D>(&BoxLock::Seikai_Zoom))
      .method("Hozon_Open_box", member<D>(&BoxLock::Hozon_Open_box));
}

template <class D>
void describeLid(engine::ClassBuilder<D>& c) {
  c.field("tBoxMove_Obj_Pos_ex", member<D>(&LidAnimator::tBoxMove_Obj_Pos_ex))
      .field("tBoxMove_Obj_Rota_ex", member<D>(&LidAnimator::tBoxMove_Obj_Rota_ex))
      .field("BM_Pspeed", member<D>(&LidAnimator::BM_Pspeed))
      .field("BM_Rspeed", member<D>(&LidAnimator::BM_Rspeed))
      .field("tBoxMove_Obj_Pos", member<D>(&LidAnimator::tBoxMove_Obj_Pos))
      .field("tBoxMove_Obj_Rota", member<D>(&LidAnimator::tBoxMove_Obj_Rota));
}

template <class D>
void describeRattle(engine::ClassBuilder<D>& c) {
  c.method("Box_Gacha", member<D>(&LidAnimator::Box_Gacha)).method("Box_Gacha2", member<D>(&LidAnimator::Box_Gacha2));
}

}  // namespace

// Key box

void tBox_Key_Open::OnClick_Box() {
  if (!inView()) return;
  if (!opened() && gimmick == lock::kClosed) {
    if (!keySelected(OpenOK_Key)) {
      refuse();
      return;
    }
    gimmick = lock::kUnlocked;
    OpenZumi = lock::kDone;
    if (OpenItem_after != lock::kKeyReused) OK_Item_Syoukyo();
    Hozon_Open_box();
    cue(lock::Cue::Accepted);
    return;
  }
  if (!opened() || !reclosable()) return;
  if (gimmick == lock::kClosed) gimmick = lock::kOpening;
  else if (gimmick == lock::kOpen && itemGetZumi == 1) gimmick = lock::kClosing;
}

void tBox_Key_Open::OK_Item_Syoukyo() { consume(OpenOK_Key); }

void tBox_Key_Open::describe(engine::ClassBuilder<tBox_Key_Open>& c) {
  using B = tBox_Key_Open;
  c.field("OpenOK_Key", &B::OpenOK_Key).field("GetItem_inBox_Obj", member<B>(&ContainerBox::GetItem_inBox_Obj));
  describeAfterOpening(c);
  c.field("OpenItem_after", &B::OpenItem_after)
      .field("After_Gimmick", member<B>(&ContainerBox::After_Gimmick))
      .field("gimmick", member<B>(&Lock::gimmick))
      .field("ZoomOnOff", member<B>(&BoxLock::ZoomOnOff))
      .field("itemGetZumi", member<B>(&BoxLock::itemGetZumi))
      .field("OpenZumi", member<B>(&Lock::OpenZumi))
      .field("GetItemControllerObj", member<B>(&Lock::GetItemControllerObj))
      .field("MusicControllerObj", member<B>(&Lock::MusicControllerObj));
  describeBoxMethods(c);
  c.method("OK_Item_Syoukyo", &B::OK_Item_Syoukyo);
}

// Tap box: its opening tap also serves every reopening, each with the glide.

void tBox_Not_Open::OnClick_Box() {
  if (!inView()) return;
  if (gimmick == lock::kClosed) {
    gimmick = lock::kOpening;
    Seikai_Zoom();
    if (opened()) return;
    Hozon_Open_box();
    cue(lock::Cue::Accepted);
    OpenZumi = lock::kDone;
    return;
  }
  if (gimmick == lock::kOpen && itemGetZumi == 1 && reclosable()) gimmick = lock::kClosing;
}

void tBox_Not_Open::describe(engine::ClassBuilder<tBox_Not_Open>& c) {
  using B = tBox_Not_Open;
  c.field("GetItem_inBox_Obj", member<B>(&ContainerBox::GetItem_inBox_Obj));
  describeAfterOpening(c);
  c.field("After_Gimmick", member<B>(&ContainerBox::After_Gimmick))
      .field("gimmick", member<B>(&Lock::gimmick))
      .field("ZoomOnOff", member<B>(&BoxLock::ZoomOnOff))
      .field("OpenZumi", member<B>(&Lock::OpenZumi))
      .field("itemGetZumi", member<B>(&BoxLock::itemGetZumi))
      .field("GetItemControllerObj", member<B>(&Lock::GetItemControllerObj))
      .field("MusicControllerObj", member<B>(&Lock::MusicControllerObj));
  describeBoxMethods(c);
}

// Panel box

void tBox_Pass_Open::update() {
  if (clearExtraItems(Plus_Kesu_Items, Plus_Kesu_Items_Check)) OK_Plus_Items_Syoukyo();
  commonFrame(TapTargets::Panel);
  updateExtraItemsHeld();
  openWhenSolved();
}

void tBox_Pass_Open::updateExtraItemsHeld() {
  if (Plus_Kesu_GetZumi != lock::kNO) return;
  for (const engine::ObjectRef& item : Plus_Kesu_Items)
    if (!held(item)) return;
  Plus_Kesu_GetZumi = lock::kOK;
}

void tBox_Pass_Open::openWhenSolved() {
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
  if (gimmick == lock::kOpen) gimmick = lock::kClosing;
  else if (gimmick == lock::kClosed) gimmick = lock::kOpening;
}

void tBox_Pass_Open::OK_Hint_Syoukyo() { consume(OpenOK_Hint); }

void tBox_Pass_Open::OK_Plus_Items_Syoukyo() { consumeExtraItems(Plus_Kesu_Items); }

void tBox_Pass_Open::describe(engine::ClassBuilder<tBox_Pass_Open>& c) {
  using B = tBox_Pass_Open;
  c.field("GetItem_inBox_Obj", member<B>(&ContainerBox::GetItem_inBox_Obj))
      .field("Plus_Kesu_Items", &B::Plus_Kesu_Items)
      .field("OpenOK_Hint", &B::OpenOK_Hint);
  describeAfterOpening(c);
  c.field("After_Gimmick", member<B>(&ContainerBox::After_Gimmick))
      .field("gimmick", member<B>(&Lock::gimmick))
      .field("ZoomOnOff", member<B>(&BoxLock::ZoomOnOff))
      .field("OpenZumi", member<B>(&Lock::OpenZumi))
      .field("seikaiZumi", &B::seikaiZumi)
      .field("itemGetZumi", member<B>(&BoxLock::itemGetZumi))
      .field("Plus_Kesu_Items_Check", &B::Plus_Kesu_Items_Check)
      .field("Plus_Kesu_GetZumi", &B::Plus_Kesu_GetZumi)
      .field("GetItemControllerObj", member<B>(&Lock::GetItemControllerObj))
      .field("MusicControllerObj", member<B>(&Lock::MusicControllerObj));
  describeBoxMethods(c);
  c.method("OK_Hint_Syoukyo", &B::OK_Hint_Syoukyo).method("OK_Plus_Items_Syoukyo", &B::OK_Plus_Items_Syoukyo);
}

// The lid

animate::MovingPart LidAnimator::lid() {
  const waypoint::Pose open{tBoxMove_Obj_Pos, tBoxMove_Obj_Rota};
  const waypoint::Speeds speeds{BM_Pspeed, BM_Rspeed};
  return {tBoxMove_Obj, tBoxMove_Obj_Pos_ex, tBoxMove_Obj_Rota_ex, open, speeds, waypoint::Test::Near};
}

void LidAnimator::start() {
  box_ = getComponent<ContainerBox>();
  lid().captureRest();
}

void LidAnimator::restoreOpenLid(ContainerBox& lock) { lid().restoreOpen(lock, lock.staysOpen()); }

void LidAnimator::moveLid(ContainerBox& lock) {
  const animate::MovingPart part = lid();
  part.step(lock.gimmick, frameTime());
  lock.gimmick = part.arrive(lock.gimmick);
}

void LidAnimator::rattle(ContainerBox& lock) {
  if (animate::rattleRequested(lock)) Box_Gacha();
}

void LidAnimator::Box_Gacha() { animate::rattleUp(*this, tBoxMove_Obj, tBoxMove_Obj_Pos_ex, "Box_Gacha2"); }

void LidAnimator::Box_Gacha2() {
  if (tBoxMove_Obj) tBoxMove_Obj->setLocalPosition(tBoxMove_Obj_Pos_ex);
}

void LidAnimator::checkSceneData(std::vector<std::string>& problems) const {
  animate::requireObject(problems, tBoxMove_Obj, "tBoxMove_Obj");
}

// Key box animator: the key walks into the lock, then the lid opens.

void Gimmick_tBoxKey::start() {
  LidAnimator::start();
  lock_ = getComponent<tBox_Key_Open>();
  startKey(scene(), lock_ ? &lock_->OpenOK_Key : nullptr);
}

void Gimmick_tBoxKey::update() {
  tBox_Key_Open* lock = lock_.get();
  if (!lock) return;
  restoreOpenLid(*lock);
  if (lock->OpenItem_after == lock::kKeyStays) showInLock(*lock, object());
  unlockSequence(*lock);
  moveLid(*lock);
  rattle(*lock);
}

// The key's fate once it is in: it stays, vanishes, or hides to be used again.
void Gimmick_tBoxKey::unlockSequence(tBox_Key_Open& lock) {
  if (!walkIn(lock, object(), waypoint::Test::Near, frameTime(), &lock)) return;
  if (lock.OpenItem_after == lock::kKeyVanishes) OpenOK_Key->setActive(false);
  else if (lock.OpenItem_after == lock::kKeyReused) peers::showForm(OpenOK_Key, false);
}

void Gimmick_tBoxKey::checkSceneData(std::vector<std::string>& problems) const {
  LidAnimator::checkSceneData(problems);
  const tBox_Key_Open* lock = getComponent<tBox_Key_Open>();
  checkKey(problems, lock ? &lock->OpenOK_Key : nullptr);
}

void Gimmick_tBoxKey::describe(engine::ClassBuilder<Gimmick_tBoxKey>& c) {
  using A = Gimmick_tBoxKey;
  c.field("tBoxMove_Obj", member<A>(&LidAnimator::tBoxMove_Obj))
      .field("OKnum", member<A>(&KeyWalker::OKnum))
      .field("OK_Pspeed", member<A>(&KeyWalker::OK_Pspeed))
      .field("OK_Rspeed", member<A>(&KeyWalker::OK_Rspeed))
      .field("OpenOK_Key_Pos", member<A>(&KeyWalker::OpenOK_Key_Pos))
      .field("OpenOK_Key_Rota", member<A>(&KeyWalker::OpenOK_Key_Rota));
  describeLid(c);
  c.field("OpenOK_Key", member<A>(&KeyWalker::OpenOK_Key))
      .field("open_anime", member<A>(&KeyWalker::open_anime))
      .field("MusicControllerObj", member<A>(&KeyWalker::MusicControllerObj));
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
  c.field("tBoxMove_Obj", member<Gimmick_tBoxNot>(&LidAnimator::tBoxMove_Obj));
  describeLid(c);
}

// Panel box animator: a pause of a second before the glide and the lid.

void Gimmick_tBoxPass::update() {
  ContainerBox* lock = box();
  if (!lock) return;
  restoreOpenLid(*lock);
  animate::pauseThenOpen(*lock, open_anime, timer2, frameTime(), lock);
  moveLid(*lock);
  rattle(*lock);
}

void Gimmick_tBoxPass::describe(engine::ClassBuilder<Gimmick_tBoxPass>& c) {
  using A = Gimmick_tBoxPass;
  c.field("tBoxMove_Obj", member<A>(&LidAnimator::tBoxMove_Obj));
  describeLid(c);
  c.field("open_anime", &A::open_anime).field("timer2", &A::timer2);
  describeRattle(c);
}

}  // namespace game
