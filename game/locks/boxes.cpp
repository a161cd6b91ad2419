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

void LidAnimator::start() {
  box_ = getComponent<ContainerBox>();
  if (!tBoxMove_Obj) return;
  const waypoint::Pose rest = waypoint::capture(*tBoxMove_Obj);
  tBoxMove_Obj_Pos_ex = rest.position;
  tBoxMove_Obj_Rota_ex = rest.euler;
}

float LidAnimator::frameTime() const { return engine().clock().deltaTime(); }

void LidAnimator::restoreOpenLid(ContainerBox& lock) {
  if (lock.gimmick != lock::kClosed || !lock.staysOpen() || !lock.opened()) return;
  if (tBoxMove_Obj) waypoint::snap(*tBoxMove_Obj, openPose());
  lock.gimmick = lock::kOpen;
}

void LidAnimator::moveLid(ContainerBox& lock) {
  if (!tBoxMove_Obj) return;
  engine::Object& lid = *tBoxMove_Obj;
  const waypoint::Speeds speeds{BM_Pspeed, BM_Rspeed};
  if (lock.gimmick == lock::kOpening) {
    waypoint::step(lid, openPose(), speeds, frameTime());
    if (!waypoint::nearArrived(lid, openPose())) return;
    waypoint::snap(lid, openPose());
    lock.gimmick = lock::kOpen;
  } else if (lock.gimmick == lock::kClosing) {
    waypoint::step(lid, restPose(), speeds, frameTime());
    if (!waypoint::nearArrived(lid, restPose())) return;
    waypoint::snap(lid, restPose());
    lock.gimmick = lock::kClosed;
  }
}

void LidAnimator::rattle(ContainerBox& lock) {
  if (lock.gimmick != lock::kRattle) return;
  Box_Gacha();
  lock.gimmick = lock::kClosed;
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
  if (lock_) OpenOK_Key = lock_->OpenOK_Key;
  MusicControllerObj = scene().findWithTag("MusicController");
}

void Gimmick_tBoxKey::update() {
  tBox_Key_Open* lock = lock_.get();
  if (!lock) return;
  restoreOpenLid(*lock);
  showRestoredKey(*lock);
  unlockSequence(*lock);
  moveLid(*lock);
  rattle(*lock);
}

void Gimmick_tBoxKey::showRestoredKey(const tBox_Key_Open& lock) {
  if (!lock.opened() || peers::formShown(OpenOK_Key) || !peers::form(OpenOK_Key)) return;
  if (lock.gimmick == lock::kUnlocked || lock.OpenItem_after != lock::kKeyStays) return;
  animate::takeInto(OpenOK_Key, object());
  peers::showForm(OpenOK_Key, true);
  waypoint::placeAtEnd(*OpenOK_Key, keyPath());
}

void Gimmick_tBoxKey::unlockSequence(tBox_Key_Open& lock) {
  if (lock.gimmick != lock::kUnlocked || !OpenOK_Key) return;
  if (open_anime == 0) lock.Seikai_Zoom();
  const waypoint::Path path = keyPath();
  animate::walkItemIn({OpenOK_Key, path, {OK_Pspeed, OK_Rspeed}, waypoint::Test::Near}, object(), open_anime, OKnum,
                      frameTime());
  if (open_anime != 2) return;
  if (lock.OpenItem_after == lock::kKeyVanishes) OpenOK_Key->setActive(false);
  else if (lock.OpenItem_after == lock::kKeyReused) peers::showForm(OpenOK_Key, false);
  lock.gimmick = lock::kOpening;
  open_anime = 3;
  lock::playCue(MusicControllerObj, lock::Cue::Stage);
}

void Gimmick_tBoxKey::checkSceneData(std::vector<std::string>& problems) const {
  LidAnimator::checkSceneData(problems);
  animate::requireWalk(problems, OpenOK_Key_Pos, OpenOK_Key_Rota, "OpenOK_Key");
  if (const tBox_Key_Open* lock = getComponent<tBox_Key_Open>())
    animate::requireObject(problems, lock->OpenOK_Key, "OpenOK_Key");
}

void Gimmick_tBoxKey::describe(engine::ClassBuilder<Gimmick_tBoxKey>& c) {
  using A = Gimmick_tBoxKey;
  c.field("tBoxMove_Obj", member<A>(&LidAnimator::tBoxMove_Obj))
      .field("OKnum", &A::OKnum)
      .field("OK_Pspeed", &A::OK_Pspeed)
      .field("OK_Rspeed", &A::OK_Rspeed)
      .field("OpenOK_Key_Pos", &A::OpenOK_Key_Pos)
      .field("OpenOK_Key_Rota", &A::OpenOK_Key_Rota);
  describeLid(c);
  c.field("OpenOK_Key", &A::OpenOK_Key)
      .field("open_anime", &A::open_anime)
      .field("MusicControllerObj", &A::MusicControllerObj);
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
  if (lock->gimmick == lock::kUnlocked && open_anime == 0) {
    timer2 += frameTime();
    if (timer2 > lock::kUnlockPause) {
      open_anime = 1;
      lock->Seikai_Zoom();
      lock->gimmick = lock::kOpening;
      open_anime = 2;
    }
  }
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
