#pragma once
// The device services on the desktop: the screen saver held off through SDL,
// the escape key as the back key (on the desktop it does not quit the game),
// vibration as a short shake of the view, https addresses handed to the
// browser through SDL (never through a shell), and quitting.

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/device/device_services.h"

namespace engine::desktop {

class DesktopDevice : public DeviceServices {
 public:
  // Where refusals go (the engine's log, which exists only after its services).
  void setLog(Log& log) { log_ = &log; }

  void setNeverSleep(bool neverSleep) override;
  Platform platform() const override { return Platform::Desktop; }
  bool backKeyPressed() const override { return backKey_; }
  bool vibrationSupported() const override { return true; }
  void vibrate() override { shakeLeft_ = kShakeSeconds; }
  bool openWebAddress(std::string_view address) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void endFrame() override { backKey_ = false; }

  // From the window's events.
  void pressBackKey() { backKey_ = true; }
  // The view's offset in canvas units while a vibration shakes it; advances by dt.
  Vec2 shake(float dt);
  bool shaking() const { return shakeLeft_ > 0.0f; }

  static constexpr float kShakeSeconds = 0.25f;

 private:
  void warn(const std::string& text) const;

  Log* log_ = nullptr;
  bool backKey_ = false;
  bool quit_ = false;
  float shakeLeft_ = 0.0f;
};

}  // namespace engine::desktop
