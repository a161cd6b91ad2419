#pragma once
// A spyglass: zooms only while its item is selected in the inventory, and
// shows a full-screen view picture in place of its cover while its close-up lasts.

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/navigation/item_zoom.h"

namespace engine {
class BoxCollider;
}

namespace game {

class MainCameraController;

class Zoom_Telescope : public engine::Component {
 public:
  engine::ObjectRef TelescopeOK_Item;
  engine::ObjectRef PlaneCoverObj;
  engine::ObjectRef ImageTelescopeView;
  engine::Vec3 cameraPosZoom{0.0f};
  engine::Vec3 cameraRoteZoom{0.0f};
  std::string MyZoomOnOff{zoom::kOff};
  engine::ObjectRef MainCameraControllerObj;
  engine::ObjectRef GetItemControllerObj;

  void start() override;
  void update() override;

  void OnClick_Zoom_Telescope();

  static void describe(engine::ClassBuilder<Zoom_Telescope>& c);

 private:
  engine::BoxCollider* collider() const;

  // The own collider and the camera controller, found once at start.
  engine::ComponentRef<engine::BoxCollider> collider_;
  engine::ComponentRef<MainCameraController> camera_;
  bool rightItemSelected() const;
  void showView(bool view);
};

}  // namespace game
