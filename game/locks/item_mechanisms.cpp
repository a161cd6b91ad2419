/*
 * Two kinds of lock worked with a selected inventory item, each split into a tap handler and an
 * animator that polls it every frame. An accepted tap sets gimmick to kUnlocked; the animator then
 * walks the used item in, which moves the code to kOpening, and acts again at kOpen. The first
 * kind is marked done and saved at the tap, so its animator must also rebuild the finished look in
 * a continued game. The second moves objects in a listed order and returns to kClosed for another
 * use.
 */
#include "game/locks/item_mechanisms.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/locks/lock_peers.h"

namespace game {

namespace {

// An item without a form does not count as hidden, so restore leaves it alone.
bool formHidden(const engine::ObjectRef& item) { return peers::form(item) && !peers::formShown(item); }

}  // namespace

// Item mechanism

void System_Item_Open::update() {
  // Takes effect once, in the first update after the lock counts as opened; in a continued game,
  // where OnClick_Box did not run, this is what removes the extra items.
  clearExtraItems(Plus_Kesu_Items, Plus_Kesu_Items_Check);
  commonFrame();
}

void System_Item_Open::OnClick_Box() {
  // opened() also blocks taps in a continued game, where gimmick can still be kClosed; the gimmick
  // test blocks them while a rattle or the opening is pending.
  if (!inView() || opened() || gimmick != lock::kClosed) return;
  if (!keySelected(OpenOK_Item)) {
    refuse();
    return;
  }
  gimmick = lock::kUnlocked;
  // Set and saved at the tap, before the item has walked in, so leaving the game during the
  // animation still counts as opened.
  OpenZumi = lock::kDone;
  if (OpenItem_after != lock::kKeyReused) OK_Item_Syoukyo();
  if (!Plus_Kesu_Items.empty()) OK_Plus_Items_Syoukyo();
  cue(lock::Cue::Accepted);
  Hozon_Open_box();
}

void System_Item_Open::OK_Item_Syoukyo() { consume(OpenOK_Item); }

void System_Item_Open::OK_Plus_Items_Syoukyo() { consumeExtraItems(Plus_Kesu_Items); }

void System_Item_Open::describe(engine::ClassBuilder<System_Item_Open>& c) {
  ZEPH_FIELD(c, OpenOK_Item);
  ZEPH_FIELD(c, Plus_Kesu_Items);
  ZEPH_FIELD(c, NewGet_Item);
  ZEPH_FIELD(c, cameraPosZoom_afterSeikai);
  ZEPH_FIELD(c, cameraRoteZoom_afterSeikai);
  ZEPH_FIELD(c, OpenItem_after);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, itemGetZumi);
  ZEPH_FIELD(c, OpenZumi);
  ZEPH_FIELD(c, Plus_Kesu_Items_Check);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, OnClick_Box);
  ZEPH_METHOD(c, OK_Item_Syoukyo);
  ZEPH_METHOD(c, OK_Plus_Items_Syoukyo);
  ZEPH_METHOD(c, Seikai_Zoom);
  ZEPH_METHOD(c, Hozon_Open_box);
}

void Gimmick_SystemItem::start() {
  PartsAnimator::start();
  lock_ = getComponent<System_Item_Open>();
  if (lock_) OpenOK_Item = lock_->OpenOK_Item;
}

void Gimmick_SystemItem::update() {
  System_Item_Open* lock = lock_.get();
  if (!lock) return;
  restore(*lock);
  unlockSequence(*lock);
  hideContainedItem(*lock);
  walkParts(*lock);
  // The used item's fate waits for kOpen and is applied again each frame until newItem_anime
  // leaves 0.
  if (lock->gimmick == lock::kOpen && newItem_anime == 0) {
    applyUsedItemFate(*lock);
    revealContainedItem();
  }
  rattle(*lock);
}

// Every frame in which the used item's form is hidden after the opening.
void Gimmick_SystemItem::restore(System_Item_Open& lock) {
  // opened() is true from the tap on, so without the kUnlocked test the item would jump to its end
  // pose before walking. During kOpening the walk has already shown the form, which stops this
  // method as well.
  if (!lock.opened() || !formHidden(OpenOK_Item) || lock.gimmick == lock::kUnlocked) return;
  if (lock.OpenItem_after == lock::kKeyStays) animate::showAtEnd(OpenOK_Item, object(), usedItemPath());
  restoreFinished(lock);
}

void Gimmick_SystemItem::unlockSequence(System_Item_Open& lock) {
  // Rebuilt each frame; the progress lives in open_anime and OInum. Passing the lock makes the
  // first frame glide to the after-opening close-up.
  const animate::KeyWalk walk{OpenOK_Item,          object(), usedItemPath(), {OI_Pspeed, OI_Rspeed},
                              waypoint::Test::Near, &lock};
  animate::walkKeyIn(walk, lock, open_anime, OInum, frameTime());
}

// ON keeps the form shown, OFF switches the whole object off, and RE hides only the form, leaving
// the object active. Any other text changes nothing.
void Gimmick_SystemItem::applyUsedItemFate(const System_Item_Open& lock) {
  if (!OpenOK_Item) return;
  if (lock.OpenItem_after == lock::kKeyStays) peers::showForm(OpenOK_Item, true);
  else if (lock.OpenItem_after == lock::kKeyVanishes) OpenOK_Item->setActive(false);
  else if (lock.OpenItem_after == lock::kKeyReused) peers::showForm(OpenOK_Item, false);
}

void Gimmick_SystemItem::checkSceneData(std::vector<std::string>& problems) const {
  PartsAnimator::checkSceneData(problems);
  animate::requireWalk(problems, OpenOK_Item_Pos, OpenOK_Item_Rota, "OpenOK_Item");
  if (const System_Item_Open* lock = getComponent<System_Item_Open>())
    animate::requireObject(problems, lock->OpenOK_Item, "OpenOK_Item");
}

void Gimmick_SystemItem::describe(engine::ClassBuilder<Gimmick_SystemItem>& c) {
  ZEPH_FIELD(c, SystemMove_Obj);
  ZEPH_FIELD(c, SystemMove_Obj2);
  ZEPH_FIELD(c, OInum);
  ZEPH_FIELD(c, OI_Pspeed);
  ZEPH_FIELD(c, OI_Rspeed);
  ZEPH_FIELD(c, OpenOK_Item_Pos);
  ZEPH_FIELD(c, OpenOK_Item_Rota);
  describeParts(c);
  describeContainedItem(c);
  ZEPH_FIELD(c, OpenOK_Item);
  ZEPH_FIELD(c, NewGet_Item);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, newItem_anime);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, Box_Gacha);
  ZEPH_METHOD(c, Box_Gacha2);
}

// Ordered mechanism

void System_Item_Order::start() { startBoxLock(); }

void System_Item_Order::OnClick_Box() {
  // Unlike the single-use lock there is no opened() test: the tap leaves OpenZumi alone, so the
  // item works again once the code is back at kClosed.
  if (!inView() || gimmick != lock::kClosed) return;
  if (!keySelected(OpenOK_Item)) {
    refuse();
    return;
  }
  gimmick = lock::kUnlocked;
  if (OpenItem_after != lock::kKeyReused) OK_Item_Syoukyo();
  cue(lock::Cue::Accepted);
}

void System_Item_Order::OK_Item_Syoukyo() { consume(OpenOK_Item); }

void System_Item_Order::describe(engine::ClassBuilder<System_Item_Order>& c) {
  ZEPH_FIELD(c, OpenOK_Item);
  ZEPH_FIELD(c, cameraPosZoom_afterSeikai);
  ZEPH_FIELD(c, cameraRoteZoom_afterSeikai);
  ZEPH_FIELD(c, OpenItem_after);
  ZEPH_FIELD(c, After_Gimmick);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, ZoomOnOff);
  ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, OnClick_Box);
  ZEPH_METHOD(c, OK_Item_Syoukyo);
  ZEPH_METHOD(c, Seikai_Zoom);
}

void Gimmick_SystemItem_Order::start() {
  // Stores the start positions that later targets are built from; angles are not read and stay as
  // given in rotes. With six objects and four points, objects 4 and 5 get no position and
  // validEntry rejects them.
  for (std::size_t j = 0; j < SystemMove_Objs.size() && j < points.size(); ++j)
    if (SystemMove_Objs[j]) points[j] = SystemMove_Objs[j]->localPosition();
  lock_ = getComponent<System_Item_Order>();
  if (lock_) OpenOK_Item = lock_->OpenOK_Item;
  MusicControllerObj = scene().findWithTag("MusicController");
}

void Gimmick_SystemItem_Order::update() {
  System_Item_Order* lock = lock_.get();
  if (!lock) return;
  unlockSequence(*lock);
  if (lock->gimmick == lock::kOpening) moveNext(*lock);
  if (lock->gimmick == lock::kOpen) {
    // moveNext sets kOpen and it is cleared within the same update. The counters must go back too:
    // with open_anime left at 3, the next unlock would skip the walk and go straight to kOpening.
    lock->gimmick = lock::kClosed;
    SMnum = ONnum = OInum = open_anime = 0;
  }
  // No rattle motion here; the code is only cleared, since OnClick_Box ignores taps until it is
  // kClosed.
  if (lock->gimmick == lock::kRattle) lock->gimmick = lock::kClosed;
}

// The used item's form is hidden once it is in, whatever its fate.
void Gimmick_SystemItem_Order::unlockSequence(System_Item_Order& lock) {
  const animate::KeyWalk walk{OpenOK_Item,          object(), usedItemPath(), {OI_Pspeed, OI_Rspeed},
                              waypoint::Test::Near, &lock};
  if (animate::walkKeyIn(walk, lock, open_anime, OInum, frameTime())) peers::showForm(OpenOK_Item, false);
}

// orderIndex is a place in OrderNums; the number found there must fit all three lists and lead to
// a set object. Negative values are ruled out before the casts, which would turn them into huge
// indices.
bool Gimmick_SystemItem_Order::validEntry(int orderIndex) const {
  if (orderIndex < 0 || static_cast<std::size_t>(orderIndex) >= OrderNums.size()) return false;
  const int k = OrderNums[static_cast<std::size_t>(orderIndex)];
  const auto count = [k](const auto& list) { return k >= 0 && static_cast<std::size_t>(k) < list.size(); };
  return count(SystemMove_Objs) && count(points) && count(rotes) && SystemMove_Objs[static_cast<std::size_t>(k)];
}

// One object at a time, each through every offset from its scene-start place.
void Gimmick_SystemItem_Order::moveNext(System_Item_Order& lock) {
  const int runLength = static_cast<int>(OrderNums.size());
  if (ONnum < runLength && validEntry(ONnum) && offsets().has(SMnum)) {
    const auto k = static_cast<std::size_t>(OrderNums[static_cast<std::size_t>(ONnum)]);
    engine::Object& moving = *SystemMove_Objs[k];
    // Built from the stored start position, not the current one, so offsets do not add up and
    // repeated runs reach the same places.
    const waypoint::Pose target = waypoint::composed({points[k], rotes[k]}, offsets().at(SMnum));
    waypoint::step(moving, target, {SM_Pspeed, SM_Rspeed}, frameTime());
    if (waypoint::fineArrived(moving, target)) {
      if (static_cast<std::size_t>(SMnum) + 1 < offsets().size()) {
        ++SMnum;
      } else {
        SMnum = 0;
        ++ONnum;
      }
    }
  } else if (ONnum < runLength) {
    ONnum = runLength;  // a content mistake ends the run rather than reading outside a list
  }
  // An empty OrderNums gets past this in the first call, so the lock opens at once.
  if (ONnum < runLength) return;
  lock.gimmick = lock::kOpen;
  lock::playCue(MusicControllerObj, lock::Cue::Stage);
}

void Gimmick_SystemItem_Order::checkSceneData(std::vector<std::string>& problems) const {
  animate::requireWalk(problems, OpenOK_Item_Pos, OpenOK_Item_Rota, "OpenOK_Item");
  animate::requireWalk(problems, SystemMove_Obj_Pos, SystemMove_Obj_Rota, "SystemMove_Obj");
  animate::requireAsLong(problems, points.size(), SystemMove_Objs.size(), "points", "SystemMove_Objs");
  for (std::size_t i = 0; i < OrderNums.size(); ++i) {
    const int k = OrderNums[i];
    // The same range tests as in validEntry, so an entry reported here is one that would end a run
    // early.
    const bool valid = k >= 0 && static_cast<std::size_t>(k) < SystemMove_Objs.size() &&
                       static_cast<std::size_t>(k) < points.size() && static_cast<std::size_t>(k) < rotes.size();
    if (!valid)
      problems.push_back("OrderNums entry " + std::to_string(i) + " is " + std::to_string(k) +
                         ", not an index into SystemMove_Objs, points and rotes");
    else if (!SystemMove_Objs[static_cast<std::size_t>(k)])
      problems.push_back("SystemMove_Objs entry " + std::to_string(k) + " is not set");
  }
  if (const System_Item_Order* lock = getComponent<System_Item_Order>())
    animate::requireObject(problems, lock->OpenOK_Item, "OpenOK_Item");
}

void Gimmick_SystemItem_Order::describe(engine::ClassBuilder<Gimmick_SystemItem_Order>& c) {
  ZEPH_FIELD(c, SystemMove_Objs);
  ZEPH_FIELD(c, OrderNums);
  ZEPH_FIELD(c, ONnum);
  ZEPH_FIELD(c, OInum);
  ZEPH_FIELD(c, OI_Pspeed);
  ZEPH_FIELD(c, OI_Rspeed);
  ZEPH_FIELD(c, OpenOK_Item_Pos);
  ZEPH_FIELD(c, OpenOK_Item_Rota);
  ZEPH_FIELD(c, SMnum);
  ZEPH_FIELD(c, SM_Pspeed);
  ZEPH_FIELD(c, SM_Rspeed);
  ZEPH_FIELD(c, SystemMove_Obj_Pos);
  ZEPH_FIELD(c, SystemMove_Obj_Rota);
  ZEPH_FIELD(c, points);
  ZEPH_FIELD(c, rotes);
  ZEPH_FIELD(c, OpenOK_Item);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, MusicControllerObj);
}

}  // namespace game
