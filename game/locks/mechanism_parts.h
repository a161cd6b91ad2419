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
};

class PartsAnimator : public LockAnimator {
 public:
  engine::ObjectRef SystemMove_Obj;
  engine::ObjectRef SystemMove_Obj2;
  int SMnum = 0;
  float SM_Pspeed = 3.0f;
  float SM_Rspeed = 5.0f;
  std::vector<engine::Vec3> SystemMove_Obj_Pos;
  std::vector<engine::Vec3> SystemMove_Obj_Rota;
  std::string SystemMove_Obj_Kesu{parts::kSwitchOff};
  std::vector<engine::Vec3> SystemMove_Obj2_Pos;
  std::vector<engine::Vec3> SystemMove_Obj2_Rota;
  std::string SystemMove_Obj2_Kesu{parts::kStay};
  int NInum = 0;
  float NI_Pspeed = 3.0f;
  float NI_Rspeed = 5.0f;
  std::vector<engine::Vec3> NewGet_Item_Pos;
  std::vector<engine::Vec3> NewGet_Item_Rota;
  engine::ObjectRef NewGet_Item;
  int newItem_anime = 0;
  engine::ObjectRef MusicControllerObj;

  void start() override;
  void Box_Gacha();
  void Box_Gacha2();
  void checkSceneData(std::vector<std::string>& problems) const override;

  // The fields in their order, for the describe of each animator.
  template <class D>
  static void describeParts(engine::ClassBuilder<D>& c);
  template <class D>
  static void describeContainedItem(engine::ClassBuilder<D>& c);

 protected:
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
  waypoint::Path firstPath() const { return {SystemMove_Obj_Pos, SystemMove_Obj_Rota}; }
  waypoint::Path secondPath() const { return {SystemMove_Obj2_Pos, SystemMove_Obj2_Rota}; }
  waypoint::Path itemPath() const { return {NewGet_Item_Pos, NewGet_Item_Rota}; }

  engine::ComponentRef<OpeningMechanism> mechanism_;
};

template <class D>
void PartsAnimator::describeParts(engine::ClassBuilder<D>& c) {
  using lock::member;
  using P = PartsAnimator;
  c.field("SMnum", member<D>(&P::SMnum))
      .field("SM_Pspeed", member<D>(&P::SM_Pspeed))
      .field("SM_Rspeed", member<D>(&P::SM_Rspeed))
      .field("SystemMove_Obj_Pos", member<D>(&P::SystemMove_Obj_Pos))
      .field("SystemMove_Obj_Rota", member<D>(&P::SystemMove_Obj_Rota))
      .field("SystemMove_Obj_Kesu", member<D>(&P::SystemMove_Obj_Kesu))
      .field("SystemMove_Obj2_Pos", member<D>(&P::SystemMove_Obj2_Pos))
      .field("SystemMove_Obj2_Rota", member<D>(&P::SystemMove_Obj2_Rota))
      .field("SystemMove_Obj2_Kesu", member<D>(&P::SystemMove_Obj2_Kesu));
}

template <class D>
void PartsAnimator::describeContainedItem(engine::ClassBuilder<D>& c) {
  using lock::member;
  using P = PartsAnimator;
  c.field("NInum", member<D>(&P::NInum))
      .field("NI_Pspeed", member<D>(&P::NI_Pspeed))
      .field("NI_Rspeed", member<D>(&P::NI_Rspeed))
      .field("NewGet_Item_Pos", member<D>(&P::NewGet_Item_Pos))
      .field("NewGet_Item_Rota", member<D>(&P::NewGet_Item_Rota));
}

}  // namespace game
