/*
 * Passes screen saver and browser requests to SDL and works out the view's shake from the time
 * left of a vibration.
 */
#include "engine/desktop/desktop_device.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace engine::desktop {

namespace {

constexpr float kShakeAmplitude = 14.0f;  // canvas units
constexpr float kShakeHertz = 30.0f;

}  // namespace

void DesktopDevice::setNeverSleep(bool neverSleep) {
  if (neverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool DesktopDevice::openWebAddress(std::string_view address) {
  const std::string text(address);
  // Checked before SDL sees the address, so a refused one never reaches the system.
  if (!isSafeWebAddress(address)) {
    warn("refused to open the web address " + text);
    return false;
  }
  if (SDL_OpenURL(text.c_str()) != 0) {
    warn("cannot open the web address " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void DesktopDevice::warn(const std::string& text) const {
  // Until setLog is called, warnings are dropped.
  if (log_) log_->warning(text);
}

Vec2 DesktopDevice::shake(float dt) {
  if (shakeLeft_ <= 0.0f) return Vec2(0.0f);
  // Reduced first, so the last frame has fade 0 and ends exactly at rest. With 0.125 of 0.25
  // seconds left, fade is 0.5.
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  // A quick side-to-side that dies down.
  const float fade = shakeLeft_ / kShakeSeconds;
  const float phase = (kShakeSeconds - shakeLeft_) * kShakeHertz * 6.2831853f;
  return Vec2(std::sin(phase), 0.4f * std::cos(phase * 1.3f)) * kShakeAmplitude * fade;
}

}  // namespace engine::desktop
