#pragma once
// The ordinary close-up target on items, boxes, mechanisms and anything worth
// a closer look. It stays the close-up subject until the camera has left the
// close-up, which the components on the same object read.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class MainCameraController;

namespace zoom {
inline constexpr std::string_view kOn = "On";  // MyZoomOnOff
inline constexpr std::string_view kOff = "Off";
}  // namespace zoom

class Item_Zoom : public engine::Component {
 public:
  engine::Vec3 cameraPosZoom{0.0f};
  engine::Vec3 cameraRoteZoom{0.0f};
  std::string MyZoomOnOff{zoom::kOff};
  engine::ObjectRef MainCameraControllerObj;

  void start() override;
  void update() override;
  void onActivated() override;
  void onDeactivated() override;

  void OnClick_Zoom();

  static void describe(engine::ClassBuilder<Item_Zoom>& c);

 private:
  bool liesInsideBox() const;
  // Off once the camera has left the close-up.
  void leaveEndedCloseUp();

  engine::ComponentRef<MainCameraController> camera_;  // found by tag at start
};

}  // namespace game
