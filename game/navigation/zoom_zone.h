#pragma once
// A zoomable area (a wall section, a shelf): zooms only from a room viewpoint
// and takes no taps during a close-up, so it never hides the objects behind it.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {
class BoxCollider;
}

namespace game {

class MainCameraController;

class Zoom_Zone : public engine::Component {
 public:
  engine::Vec3 cameraPosZoom{0.0f};
  engine::Vec3 cameraRoteZoom{0.0f};
  engine::ObjectRef MainCameraControllerObj;

  void start() override;
  void update() override;

  void OnClick_Zoom_Zone();

  static void describe(engine::ClassBuilder<Zoom_Zone>& c);

 private:
  engine::BoxCollider* collider() const;

  // The own collider and the camera controller, found once at start.
  engine::ComponentRef<engine::BoxCollider> collider_;
  engine::ComponentRef<MainCameraController> camera_;
};

}  // namespace game
