/*
 * Sets the chain's height from its starting position and the cabin's current local y, so nothing
 * accumulates: a cabin at y 6 puts the chain 5 lower.
 */
#include "game/navigation/kusari.h"

#include "engine/core/object.h"

namespace game {

void Kusari::start() {
  if (Kusari_Obj) kusariPos_ex = Kusari_Obj->localPosition();
}

void Kusari::update() {
  if (!Kusari_Obj || !EV_Obj) return;
  const float cabinY = EV_Obj->localPosition().y;
  Kusari_Obj->setLocalPosition({kusariPos_ex.x, kusariPos_ex.y + (-5.0f * cabinY) / 6.0f, kusariPos_ex.z});
}

void Kusari::describe(engine::ClassBuilder<Kusari>& c) {
  ZEPH_FIELD(c, Kusari_Obj);
  ZEPH_FIELD(c, EV_Obj);
  ZEPH_FIELD(c, kusariPos_ex);
}

}  // namespace game
