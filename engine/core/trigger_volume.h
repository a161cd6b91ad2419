#pragma once
// A box that reports the colliders entering it. Each frame it compares the
// enabled colliders of other active objects with its box (both aligned with
// the world axes, at their objects' world positions) and tells the listeners
// on its own object about each collider that was outside the frame before.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {

class BoxCollider;

// A component on the volume's object that wants to hear of entries.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void onTriggerEnter(BoxCollider& entering) = 0;
};

class TriggerVolume : public Component {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  void update() override;
  bool contains(const BoxCollider& collider) const;

  static void describe(ClassBuilder<TriggerVolume>& c);

 private:
  void notify(BoxCollider& entering);
  // The objects whose colliders were inside last frame, by their anchors.
  std::vector<std::shared_ptr<ObjectAnchor>> inside_;
  std::vector<std::shared_ptr<ObjectAnchor>> insideNow_;
  std::vector<ComponentRef<BoxCollider>> entering_;
};

}  // namespace engine
