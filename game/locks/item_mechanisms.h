/*
 * Each mechanism is a pair of components on one object: the lock takes the tap and holds gimmick,
 * and its animator finds the lock in start and moves that code on as the motions end. Waypoints,
 * speeds and object lists are scene data, while private counters hold how far a motion has got. An
 * animator that finds no lock does nothing in update.
 */
#pragma once
// Mechanisms worked with an item in their close-up: the item mechanism, used
// once, whose parts move and reveal an item; and the ordered mechanism, used
// again and again, which moves a list of objects one after another.

#include <string>
#include <vector>

#include "game/locks/lock.h"
#include "game/locks/mechanism_parts.h"

namespace game {

class System_Item_Open : public OpeningMechanism {
 public:
  engine::ObjectRef OpenOK_Item;
  std::vector<engine::ObjectRef> Plus_Kesu_Items;
  // Any value but RE takes the item out of the inventory at the tap.
  std::string OpenItem_after{lock::kKeyVanishes};

  void update() override;
  // Once finished, taps are ignored: a finished mechanism stays finished for
  // every component that waits for it.
  void OnClick_Box();
  void OK_Item_Syoukyo();
  void OK_Plus_Items_Syoukyo();

  // Comes later than opened(), which is true from the accepted tap, while the item still has to
  // walk in.
  bool finished() const { return gimmick == lock::kOpen; }

  static void describe(engine::ClassBuilder<System_Item_Open>& c);

 private:
  // 0 until the extra items have been switched off, then 1; an empty list leaves it at 0.
  int Plus_Kesu_Items_Check = 0;
};

class Gimmick_SystemItem : public PartsAnimator {
 public:
  float OI_Pspeed = 3.0f;
  float OI_Rspeed = 5.0f;
  std::vector<engine::Vec3> OpenOK_Item_Pos;
  std::vector<engine::Vec3> OpenOK_Item_Rota;

  void start() override;
  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<Gimmick_SystemItem>& c);

 private:
  int OInum = 0;
  engine::ObjectRef OpenOK_Item;
  // 0 before the walk, 1 during it, 3 after it.
  int open_anime = 0;

  void restore(System_Item_Open& lock);
  void unlockSequence(System_Item_Open& lock);
  void applyUsedItemFate(const System_Item_Open& lock);
  waypoint::Path usedItemPath() const { return {OpenOK_Item_Pos, OpenOK_Item_Rota}; }

  engine::ComponentRef<System_Item_Open> lock_;
};

class System_Item_Order : public BoxLock {
 public:
  engine::ObjectRef OpenOK_Item;
  std::string OpenItem_after{lock::kKeyReused};
  std::string After_Gimmick{lock::kOK};

  void start() override;
  // No tap routing here, so the colliders stay as start set them.
  void update() override { mirrorView(); }
  // Never saved, so never restored.
  void restoreOpened() override {}
  void OnClick_Box();
  void OK_Item_Syoukyo();

  static void describe(engine::ClassBuilder<System_Item_Order>& c);
};

class Gimmick_SystemItem_Order : public LockAnimator {
 public:
  std::vector<engine::ObjectRef> SystemMove_Objs;
  std::vector<int> OrderNums;
  float OI_Pspeed = 3.0f;
  float OI_Rspeed = 5.0f;
  std::vector<engine::Vec3> OpenOK_Item_Pos;
  std::vector<engine::Vec3> OpenOK_Item_Rota;
  float SM_Pspeed = 3.0f;
  float SM_Rspeed = 5.0f;
  // Offsets shared by all the listed objects, not places in the room.
  std::vector<engine::Vec3> SystemMove_Obj_Pos;
  std::vector<engine::Vec3> SystemMove_Obj_Rota;
  // Overwritten at start with the objects' positions, while rotes is used as given.
  std::vector<engine::Vec3> points = std::vector<engine::Vec3>(4, engine::Vec3(0.0f));
  std::vector<engine::Vec3> rotes = std::vector<engine::Vec3>(4, engine::Vec3(0.0f));

  void start() override;
  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<Gimmick_SystemItem_Order>& c);

 private:
  // ONnum is the place in OrderNums, SMnum the offset the current object is heading for.
  int ONnum = 0;
  int OInum = 0;
  int SMnum = 0;
  engine::ObjectRef OpenOK_Item;
  int open_anime = 0;
  engine::ObjectRef MusicControllerObj;

  void unlockSequence(System_Item_Order& lock);
  void moveNext(System_Item_Order& lock);
  bool validEntry(int orderIndex) const;
  waypoint::Path usedItemPath() const { return {OpenOK_Item_Pos, OpenOK_Item_Rota}; }
  waypoint::Path offsets() const { return {SystemMove_Obj_Pos, SystemMove_Obj_Rota}; }

  engine::ComponentRef<System_Item_Order> lock_;
};

}  // namespace game
