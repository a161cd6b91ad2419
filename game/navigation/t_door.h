#pragma once
// Doors between two rooms: a key door, a panel door and a door without a lock
// (or a passage without a leaf), each with its animator that swings the leaf.
// A door zooms the camera itself onto one of two close-ups, takes the player
// to the other room when open, and closes two seconds later unless it stays
// open; while it is not closed the main scene controller shows the room behind.

#include <string>
#include <string_view>
#include <vector>

#include "game/locks/lock.h"
#include "game/locks/lock_animator.h"

namespace game {

class MainCameraController;
class GameController;

namespace door {
inline constexpr float kPassedWait = 2.0f;
inline constexpr float kRattleDegrees = 1.0f;
inline constexpr std::string_view kWithLeaf = "Ari";  // Door_Ari_Nashi
inline constexpr std::string_view kPassage = "Nashi";
}  // namespace door

class DoorLock : public Lock {
 public:
  std::string After_Gimmick{lock::kOK};
  int roomNumA = 0;
  int roomNumB = 0;
  int cameraPosNumAB = 0;
  int cameraPosNumBA = 0;
  engine::Vec3 cameraPosZoomA{0.0f};
  engine::Vec3 cameraRoteZoomA{0.0f};
  engine::Vec3 cameraPosZoomB{0.0f};
  engine::Vec3 cameraRoteZoomB{0.0f};
  std::string doorOpenOK{lock::kNO};

  void start() override;
  void OnClick_Door();
  void MoveRoomToRoom();
  void Hozon_Open_door();

  bool joins(int room) const { return roomNumA == room || roomNumB == room; }
  bool reclosable() const { return After_Gimmick == lock::kOK; }
  bool staysOpen() const { return After_Gimmick == lock::kNO; }
  // Asks the main scene controller to show (or hide) the room behind.
  void requestRooms(bool open) const;
  MainCameraController* camera() const;

 protected:
  std::string MyZoomOnOff{lock::kViewOff};  // public in the panel door
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef GameControllerObj;

  // A tap in the close-up while the door is closed.
  virtual void tapClosed() = 0;
  // Leaving the close-up clears the view flag the frame after.
  void followView();
  void unlockDoor();
  bool findsItemControls = true;

  template <class D>
  static void describeRooms(engine::ClassBuilder<D>& c);
  template <class D>
  static void describeControllers(engine::ClassBuilder<D>& c, bool withItems);

 private:
  void zoomIn(MainCameraController& cam);

  engine::ComponentRef<MainCameraController> camera_;  // found by tag at start
};

class tDoor_Key_Open : public DoorLock {
 public:
  engine::ObjectRef OpenOK_Key;

  void update() override;
  void OK_Item_Syoukyo();

  static void describe(engine::ClassBuilder<tDoor_Key_Open>& c);

 protected:
  void tapClosed() override;
};

class tDoor_Pass_Open : public DoorLock {
 public:
  engine::ObjectRef OpenOK_Hint;
  using DoorLock::MyZoomOnOff;
  int seikaiZumi = 0;

  void update() override;
  void OK_Hint_Syoukyo();

  static void describe(engine::ClassBuilder<tDoor_Pass_Open>& c);

 protected:
  void tapClosed() override;
};

class tDoor_Not_Open : public DoorLock {
 public:
  std::string Door_Ari_Nashi{door::kWithLeaf};

  tDoor_Not_Open() { findsItemControls = false; }
  void update() override { followView(); }

  static void describe(engine::ClassBuilder<tDoor_Not_Open>& c);

 protected:
  void tapClosed() override;
};

// The leaf's motions, shared by the three door animators (exact arrivals).
class LeafAnimator : public LockAnimator {
 public:
  engine::ObjectRef tDoorMove_Obj;
  float DM_Pspeed = 3.0f;
  float DM_Rspeed = 5.0f;
  engine::Vec3 tDoorMove_Obj_Pos{0.0f};
  engine::Vec3 tDoorMove_Obj_Rota{0.0f};

  void start() override;
  void Door_Gacha();
  void Door_Gacha2();
  void checkSceneData(std::vector<std::string>& problems) const override;

  template <class D>
  static void describeLeaf(engine::ClassBuilder<D>& c);

 protected:
  float timer = 0.0f;

  // The door on this object and the main scene controller, found once at start.
  DoorLock* door() const { return door_.get(); }
  const GameController* game() const;
  void restoreOpen(DoorLock& lock);
  // Opening, the wait after passing and closing, with their arrivals.
  void moveLeaf(DoorLock& lock);
  void rattle(DoorLock& lock);

 private:
  animate::MovingPart leaf();
  void waitAfterPassing(DoorLock& lock);

  engine::Vec3 tDoorMove_Obj_Pos_ex{0.0f};
  engine::Vec3 tDoorMove_Obj_Rota_ex{0.0f};
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef GameControllerObj;

  engine::ComponentRef<DoorLock> door_;
  engine::ComponentRef<GameController> game_;
};

class Gimmick_tDoorKey : public LeafAnimator, public KeyWalker {
 public:
  void start() override;
  void update() override;
  void checkSceneData(std::vector<std::string>& problems) const override;

  static void describe(engine::ClassBuilder<Gimmick_tDoorKey>& c);

 private:
  engine::ComponentRef<tDoor_Key_Open> lock_;
};

class Gimmick_tDoorPass : public LeafAnimator {
 public:
  void update() override;

  static void describe(engine::ClassBuilder<Gimmick_tDoorPass>& c);

 private:
  int open_anime = 0;
  float timer2 = 0.0f;
};

class Gimmick_tDoorNot : public LeafAnimator {
 public:
  void start() override;
  void update() override;

  static void describe(engine::ClassBuilder<Gimmick_tDoorNot>& c);

 private:
  engine::ComponentRef<tDoor_Not_Open> lock_;
};

template <class D>
void DoorLock::describeRooms(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, After_Gimmick);
  ZEPH_FIELD(c, roomNumA);
  ZEPH_FIELD(c, roomNumB);
  ZEPH_FIELD(c, cameraPosNumAB);
  ZEPH_FIELD(c, cameraPosNumBA);
  ZEPH_FIELD(c, cameraPosZoomA);
  ZEPH_FIELD(c, cameraRoteZoomA);
  ZEPH_FIELD(c, cameraPosZoomB);
  ZEPH_FIELD(c, cameraRoteZoomB);
  ZEPH_FIELD(c, gimmick);
  ZEPH_FIELD(c, MyZoomOnOff);
  ZEPH_FIELD(c, OpenZumi);
}

template <class D>
void DoorLock::describeControllers(engine::ClassBuilder<D>& c, bool withItems) {
  if (withItems) ZEPH_FIELD(c, GetItemControllerObj);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, GameControllerObj);
  if (withItems) ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_METHOD(c, OnClick_Door);
  ZEPH_METHOD(c, MoveRoomToRoom);
  ZEPH_METHOD(c, Hozon_Open_door);
}

template <class D>
void LeafAnimator::describeLeaf(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, tDoorMove_Obj_Pos_ex);
  ZEPH_FIELD(c, tDoorMove_Obj_Rota_ex);
  ZEPH_FIELD(c, DM_Pspeed);
  ZEPH_FIELD(c, DM_Rspeed);
  ZEPH_FIELD(c, tDoorMove_Obj_Pos);
  ZEPH_FIELD(c, tDoorMove_Obj_Rota);
  ZEPH_FIELD(c, MainCameraControllerObj);
  ZEPH_FIELD(c, GameControllerObj);
}

}  // namespace game
