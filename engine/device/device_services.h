#pragma once
// The device services the game uses: screen sleep, platform, the back key,
// vibration, opening a web address and quitting.

#include <string>
#include <string_view>

namespace engine {

enum class Platform { Android, IPhone, Desktop };

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual void setNeverSleep(bool neverSleep) = 0;
  virtual Platform platform() const = 0;
  // True during the frame after the back key (escape) went down.
  virtual bool backKeyPressed() const = 0;
  virtual bool vibrationSupported() const = 0;
  virtual void vibrate() = 0;
  // Opens an https address in the browser; anything else is refused and logged.
  // Returns whether it was handed on.
  virtual bool openWebAddress(std::string_view address) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Called by the engine at the end of every frame (clears the back key).
  virtual void endFrame() {}
};

// Whether an address may be opened: https, a host, and nothing a shell or a
// browser would read as an option or a second command.
bool isSafeWebAddress(std::string_view address);

}  // namespace engine
