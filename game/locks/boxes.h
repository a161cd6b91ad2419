#pragma once
// The three boxes: a key box opened with its key item, a tap box opened by a
// tap, a panel box opened by its solved puzzle panel; each with its animator,
// which moves the lid (and the key) and closes it again on a tap.

#include <string>
#include <vector>

#include "game/locks/lock.h"
#include "game/locks/lock_animator.h"

namespace game {

// A box: a lid, usually an item inside, and the choice of closing again.
class ContainerBox : public BoxLock {
 public:
  engine::ObjectRef GetItem_inBox_Obj;
  std::string After_Gimmick{lock::kOK};

  const engine::ObjectRef& containedItem() const override { return GetItem_inBox_Obj; }
  bool reclosable() const { return After_Gimmick == lock::kOK; }
  bool staysOpen() const { return After_Gimmick == lock::kNO; }

  void start() override { startBoxLock(); }
  void update() override { commonFrame(); }
};

class tBox_Key_Open : public ContainerBox {
 public:
  engine::ObjectRef OpenOK_Key;
  std::string OpenItem_after{lock::kKeyStays};

  void OnClick_Box();
  void OK_Item_Syoukyo();

  static void describe(engine::ClassBuilder<tBox_Key_Open>& c);
};

class tBox_Not_Open : public ContainerBox {
 public:
  void OnClick_Box();

  static void describe(engine::ClassBuilder<tBox_Not_Open>& c);
};

class tBox_Pass_Open : public ContainerBox {
 public:
  std::vector<engine::ObjectRef> Plus_Kesu_Items;
  engine::ObjectRef OpenOK_Hint;
  using BoxLock::ZoomOnOff;
  int seikaiZumi = 0;
  std::string Plus_Kesu_GetZumi{lock::kNO};

  void update() override;
  void OnClick_Box();
  void OK_Hint_Syoukyo();
  void OK_Plus_Items_Syoukyo();

  static void describe(engine::ClassBuilder<tBox_Pass_Open>& c);

 private:
  void updateExtraItemsHeld();
  void openWhenSolved();

  int Plus_Kesu_Items_Check = 0;
};

// The lid's motions, shared by the three box animators (near arrivals).
class LidAnimator : public LockAnimator {
 public:
  engine::ObjectRef tBoxMove_Obj;
  float BM_Pspeed = 3.0f;
  float BM_Rspeed = 5.0f;
  engine::Vec3 tBoxMove_Obj_Pos{0.0f};
  engine::Vec3 tBoxMove_Obj_Rota{0.0f};

  void start() override;
  void Box_Gacha();
  void Box_Gacha2();
  void checkSceneData(std::vector<std::string>& problems) const override;

 protected:
  // The box on this object, found once at start.
  ContainerBox* box() const { return box_.get(); }
  // A restored box that stays open shows its lid open at once.
  void restoreOpenLid(ContainerBox& lock);
  // Opening and closing motions and their arrivals.
  void moveLid(ContainerBox& lock);
  void rattle(ContainerBox& lock);
  template <class D>
  static void describeLid(engine::ClassBuilder<D>& c);

 private:
  animate::MovingPart lid();

  engine::Vec3 tBoxMove_Obj_Pos_ex{0.0f};
  engine::Vec3 tBoxMove_Obj_Rota_ex{0.0f};

  engine::ComponentRef<ContainerBox> box_;
};

class Gimmick_tBoxKey : public LidAnimator, public KeyWalker {
 public:
  void start() override;
  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<Gimmick_tBoxKey>& c);

 private:
  void unlockSequence(tBox_Key_Open& lock);

  engine::ComponentRef<tBox_Key_Open> lock_;
};

class Gimmick_tBoxNot : public LidAnimator {
 public:
  void update() override;

  static void describe(engine::ClassBuilder<Gimmick_tBoxNot>& c);
};

class Gimmick_tBoxPass : public LidAnimator {
 public:
  void update() override;

  static void describe(engine::ClassBuilder<Gimmick_tBoxPass>& c);

 private:
  int open_anime = 0;
  float timer2 = 0.0f;
};

}  // namespace game
