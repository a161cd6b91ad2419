#pragma once
// What the item, tap, awaiting and panel mechanisms share: a lock that
// reveals a contained item, and an animator that walks one or two moving
// parts over their waypoints, then brings the contained item out.

#include <string>
#include <string_view>
#include <vector>

#include "game/locks/lock.h"
#include "game/locks/lock_animator.h"

namespace game {

namespace parts {
inline constexpr std::string_view kSwitchOff = "Kesu";  // SystemMove_Obj_Kesu: switched off at the end
inline constexpr std::string_view kStay = "NO";         // stays at its end pose
}  // namespace parts

class OpeningMechanism : public BoxLock {
 public:
  engine::ObjectRef NewGet_Item;

  const engine::ObjectRef& containedItem() const override { return NewGet_Item; }
  void start() override { startBoxLock(); }

 protected:
  // The fields after the mechanism's own leading ones, and the controllers and handlers last.
  template <class D>
  static void describeLockTail(engine::ClassBuilder<D>& c);
  template <class D>
  static void describeControllersAndMethods(engine::ClassBuilder<D>& c);
};

// Two moving parts that walk their waypoints in step, led by the first: the
// second follows the first one's index, and only the first is tested.
class PartsWalk {
 public:
  engine::ObjectRef SystemMove_Obj;
  engine::ObjectRef SystemMove_Obj2;
  float SM_Pspeed = 3.0f;
  float SM_Rspeed = 5.0f;
  std::vector<engine::Vec3> SystemMove_Obj_Pos;
  std::vector<engine::Vec3> SystemMove_Obj_Rota;
  std::string SystemMove_Obj_Kesu{parts::kSwitchOff};
  std::vector<engine::Vec3> SystemMove_Obj2_Pos;
  std::vector<engine::Vec3> SystemMove_Obj2_Rota;
  std::string SystemMove_Obj2_Kesu{parts::kStay};

 protected:
  int SMnum = 0;

  // Whether the walk ends past the last waypoint or holds the parts on it.
  enum class AtLast { Ends, Holds };
  // One frame of dt seconds: both parts step towards waypoint SMnum, and the
  // first one's near test passes it on.
  void stepParts(float dt, AtLast atLast);
  bool partsWalked() const { return !firstPath().has(SMnum); }
  void checkParts(std::vector<std::string>& problems) const;
  waypoint::Path firstPath() const { return {SystemMove_Obj_Pos, SystemMove_Obj_Rota}; }
  waypoint::Path secondPath() const { return {SystemMove_Obj2_Pos, SystemMove_Obj2_Rota}; }

  // SMnum to SystemMove_Obj2_Kesu, in this order.
  template <class D>
  static void describeParts(engine::ClassBuilder<D>& c);
};

class PartsAnimator : public LockAnimator, public PartsWalk {
 public:
  float NI_Pspeed = 3.0f;
  float NI_Rspeed = 5.0f;
  std::vector<engine::Vec3> NewGet_Item_Pos;
  std::vector<engine::Vec3> NewGet_Item_Rota;

  void start() override;
  void Box_Gacha();
  void Box_Gacha2();
  void checkSceneData(std::vector<std::string>& problems) const override;

  template <class D>
  static void describeContainedItem(engine::ClassBuilder<D>& c);

 protected:
  int NInum = 0;
  engine::ObjectRef NewGet_Item;
  int newItem_anime = 0;
  engine::ObjectRef MusicControllerObj;

  // The mechanism on this object, found once at start.
  OpeningMechanism* mechanism() const { return mechanism_.get(); }
  // The finished look of a continued game: parts at their ends, the item out.
  void restoreFinished(BoxLock& lock);
  // The contained item waits hidden on its first waypoint.
  void hideContainedItem(const BoxLock& lock);
  // Both parts walk in step, led by the first; at the end the mechanism is finished.
  void walkParts(BoxLock& lock);
  void revealContainedItem();
  void rattle(BoxLock& lock);

 private:
  waypoint::Path itemPath() const { return {NewGet_Item_Pos, NewGet_Item_Rota}; }

  engine::ComponentRef<OpeningMechanism> mechanism_;
};

template <class D>
void PartsWalk::describeParts(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, SMnum);
  ZEPH_FIELD(c, SM_Pspeed);
  ZEPH_FIELD(c, SM_Rspeed);
  ZEPH_FIELD(c, SystemMove_Obj_Pos);
  ZEPH_FIELD(c, SystemMove_Obj_Rota);
  ZEPH_FIELD(c, SystemMove_Obj_Kesu);
  ZEPH_FIELD(c, SystemMove_Obj2_Pos);
  ZEPH_FIELD(c, SystemMove_Obj2_Rota);
  ZEPH_FIELD(c, SystemMove_Obj2_Kesu);
}

template <class D>
void PartsAnimator::describeContainedItem(engine::ClassBuilder<D>& c) {
  ZEPH_FIELD(c, NInum);
  ZEPH_FIELD(c, NI_Pspeed);
  ZEPH_FIELD(c, NI_Rspeed);
  ZEPH_FIELD(c, NewGet_Item_Pos);
  ZEPH_FIELD(c, NewGet_Item_Rota);
}

}  // namespace game
