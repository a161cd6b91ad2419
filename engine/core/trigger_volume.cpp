/*
 * Finds the colliders overlapping the box by walking the whole scene, then compares them with the
 * previous frame's list. Listeners are told only after the walk and the list swap, so they may
 * change the tree.
 */
#include "engine/core/trigger_volume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

bool overlaps(const Vec3& centreA, const Vec3& sizeA, const Vec3& centreB, const Vec3& sizeB) {
  // Doubling the distance allows comparison with full sizes. Unit boxes with centres 1 apart give
  // 2 against 2, so touching counts as overlap.
  for (int axis = 0; axis < 3; ++axis)
    if (std::abs(centreA[axis] - centreB[axis]) * 2.0f > std::abs(sizeA[axis]) + std::abs(sizeB[axis])) return false;
  return true;
}

}  // namespace

bool TriggerVolume::contains(const BoxCollider& collider) const {
  if (!collider.enabled || !collider.isActive() || &collider.object() == &object()) return false;
  return overlaps(object().worldPosition() + center, size, collider.object().worldPosition() + collider.center,
                  collider.size);
}

// The lists are kept between frames so that a volume at rest does not allocate.
void TriggerVolume::update() {
  insideNow_.clear();
  entering_.clear();
  scene().forEachObject([&](Object& o) {
    BoxCollider* collider = o.getComponent<BoxCollider>();
    if (!collider || !contains(*collider)) return;
    // Holding the shared anchor keeps its address from being reused, so a new object cannot pass
    // for an old one.
    insideNow_.push_back(o.anchor());
    if (std::find(inside_.begin(), inside_.end(), insideNow_.back()) == inside_.end()) entering_.emplace_back(collider);
  });
  inside_.swap(insideNow_);
  for (const ComponentRef<BoxCollider>& collider : entering_)
    if (collider) notify(*collider);
}

void TriggerVolume::notify(BoxCollider& entering) {
  for (const auto& component : object().components())
    if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) listener->onTriggerEnter(entering);
}

void TriggerVolume::describe(ClassBuilder<TriggerVolume>& c) {
  ZEPH_FIELD(c, center);
  ZEPH_FIELD(c, size);
}

}  // namespace engine
