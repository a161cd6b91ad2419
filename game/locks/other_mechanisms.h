#pragma once
// Mechanisms not worked with an item: the tap mechanism, opened by a tap in
// its close-up; the awaiting mechanism, which opens by itself once every item
// mechanism it waits for has finished; and the panel mechanism, opened by its
// solved puzzle panel. The last two pause a second before their parts move.

#include <string>
#include <vector>

#include "game/locks/lock.h"
#include "game/locks/mechanism_parts.h"

namespace game {

class System_Not_Open : public OpeningMechanism {
 public:
  void update() override { commonFrame(); }
  // Saves in the opening tap; its open flag stays "not" during play.
  void OnClick_Box();

  static void describe(engine::ClassBuilder<System_Not_Open>& c);
};

// The awaiting and panel mechanisms: a tap while locked rattles.
class SelfOpeningMechanism : public OpeningMechanism {
 public:
  void OnClick_Box();

 protected:
  void unlock();
};

class System_Others_Open : public SelfOpeningMechanism, public SceneDataChecked {
 public:
  std::vector<engine::ObjectRef> System_Item_OpenChecks;
  using BoxLock::ZoomOnOff;

  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<System_Others_Open>& c);

 private:
};

class System_Pass_Open : public SelfOpeningMechanism {
 public:
  engine::ObjectRef OpenOK_Hint;
  using BoxLock::ZoomOnOff;
  int seikaiZumi = 0;

  void update() override;
  void OK_Hint_Syoukyo();

  static void describe(engine::ClassBuilder<System_Pass_Open>& c);
};

class Gimmick_SystemNot : public PartsAnimator {
 public:
  void update() override;

  static void describe(engine::ClassBuilder<Gimmick_SystemNot>& c);
};

// Shared by the awaiting and the panel animators, which are identical.
class PausedPartsAnimator : public PartsAnimator {
 public:
  void update() override;

  template <class D>
  static void describePaused(engine::ClassBuilder<D>& c);

 private:
  int open_anime = 0;
  float timer2 = 0.0f;
};

class Gimmick_SystemOthers : public PausedPartsAnimator {
 public:
  static void describe(engine::ClassBuilder<Gimmick_SystemOthers>& c) { describePaused(c); }
};

class Gimmick_SystemPass : public PausedPartsAnimator {
 public:
  static void describe(engine::ClassBuilder<Gimmick_SystemPass>& c) { describePaused(c); }
};

template <class D>
void PausedPartsAnimator::describePaused(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, SystemMove_Obj);
  ZEPH_FIELD(c, SystemMove_Obj2);
  describeParts(c);
  describeContainedItem(c);
  ZEPH_FIELD(c, NewGet_Item);
  ZEPH_FIELD(c, open_anime);
  ZEPH_FIELD(c, timer2);
  ZEPH_FIELD(c, newItem_anime);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, Box_Gacha);
  ZEPH_METHOD(c, Box_Gacha2);
}

}  // namespace game
