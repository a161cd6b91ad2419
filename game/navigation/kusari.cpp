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
  c.field("Kusari_Obj", &Kusari::Kusari_Obj).field("EV_Obj", &Kusari::EV_Obj).field("kusariPos_ex", &Kusari::kusariPos_ex);
}

}  // namespace game
